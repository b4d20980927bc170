#include "TQtApplication.h"

#include "TApplication.h"

TQtApplication::TQtApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TQtApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    TApplication::Instance().Guard([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
