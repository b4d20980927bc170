#pragma once

#include <QWidget>

// A plain panel with no bevel and no caption. Qt composes every widget
// off-screen before it reaches the screen, so double buffering is always on;
// the flag is kept so the start-up code reads as it behaves.
class TPanel : public QWidget {
public:
    explicit TPanel(QWidget* parent = nullptr);
    bool DoubleBuffered = false;
};
