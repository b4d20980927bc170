#include "TShockwaveFlash.h"

TShockwaveFlash::TShockwaveFlash(QWidget* parent) : QWidget(parent) {}

void TShockwaveFlash::SetMovie(const QString& path) {
    FMovie = path;
}
void TShockwaveFlash::Play() {}
void TShockwaveFlash::TPlay(const QString&) {}
void TShockwaveFlash::SetVariable(const QString&, const QString&) {}
void TShockwaveFlash::StepFrames(int) {}
void TShockwaveFlash::SetClockRunning(bool) {}
