#include "TProgram.h"

#include "TFontFiles.h"
#include "THeap.h"
#include "TResourceStream.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

void TProgram::Initialize(const QString& title) {
    THeap::Tune();
    TApplication::Instance().Title = title;
    QApplication::setApplicationName(title);
    QApplication::setQuitOnLastWindowClosed(true);
    const QString icon = TResourceStream::Find("MAINICON", "ICON");
    if (!icon.isEmpty()) QApplication::setWindowIcon(QIcon(icon));
    for (const char* font : {"ANDIKA-REGULAR", "ANDIKA-BOLD"}) {
        const QString path = TResourceStream::Find(font, "FONT");
        if (!path.isEmpty() && !TFontFiles::Add(path)) qWarning("Font %s cannot be read", font);
    }
}

bool TProgram::DisplayUsable() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QString fault = screen ? TApplication::DepthFault(screen->depth()) : QString();
    if (!fault.isEmpty()) fprintf(stderr, "%s\n", qPrintable(TApplication::WithFullStop(fault)));
    return fault.isEmpty();
}

int TProgram::Run(QWidget* mainForm) {
    if (TApplication::Instance().Ending()) {
        delete mainForm;
        return 1;
    }
    // Full screen through the window manager, so desktop panels and docks are covered too.
    mainForm->showFullScreen();
    return QApplication::exec();
}
