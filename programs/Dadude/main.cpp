#include "THelpWindow.h"

#include <QApplication>
#include <QFontDatabase>
#include <QScreen>

// The help program: started by either program with its topic number.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    for (const char* font : {":/res/FONT/ANDIKA-REGULAR", ":/res/FONT/ANDIKA-BOLD"})
        QFontDatabase::addApplicationFont(font);
    const QStringList args = app.arguments();
    THelpWindow window(args.size() > 1 ? args[1] : QString());
    // Maximised through the window manager; without one, the same rectangle by hand.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return app.exec();
}
