#include "TProgram.h"

#include "TResourceStream.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QPixmap>

void TProgram::Initialize(const QString& title) {
    TApplication::Instance().Title = title;
    QApplication::setApplicationName(title);
    QApplication::setQuitOnLastWindowClosed(true);
    const QString icon = TResourceStream::Find("MAINICON", "ICON");
    if (!icon.isEmpty()) QApplication::setWindowIcon(QIcon(icon));
    for (const char* font : {"ANDIKA-REGULAR", "ANDIKA-BOLD"}) {
        const QString path = TResourceStream::Find(font, "FONT");
        if (!path.isEmpty()) QFontDatabase::addApplicationFont(path);
    }
}

int TProgram::Run(QWidget* mainForm) {
    // Full screen through the window manager, so desktop panels and docks are covered too.
    mainForm->showFullScreen();
    return QApplication::exec();
}
