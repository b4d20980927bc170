#pragma once

#include <QApplication>

// The Qt application with the event boundary: an error escaping any event
// handler is shown by TApplication and the event loop goes on.
class TQtApplication : public QApplication {
public:
    TQtApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
