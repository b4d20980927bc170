#pragma once

#include <QApplication>

// The Qt application. The controls' own handlers are the event boundaries
// (TApplication::Guard); this is the last resort for an error escaping a
// handler of Qt's own widgets, shown the same way, after which the loop goes on.
class TQtApplication : public QApplication {
public:
    TQtApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
