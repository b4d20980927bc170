#include "TQtApplication.h"

#include "TApplication.h"

TQtApplication::TQtApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TQtApplication::notify(QObject* receiver, QEvent* event) {
    // The work holds one reference, which fits in the function object itself: every event
    // passes here, and none should cost an allocation.
    struct {
        TQtApplication* App;
        QObject* Receiver;
        QEvent* Event;
        bool Handled;
    } call{this, receiver, event, false};
    TApplication::Instance().Guard(
        [&call] { call.Handled = call.App->QApplication::notify(call.Receiver, call.Event); });
    return call.Handled;
}
