#include "TProgram.h"

#include "TResourceStream.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QPixmap>

#ifdef __GLIBC__
#include <malloc.h>
#endif

// The pictures of a panel come and go by the megabyte. After each large block freed, glibc
// raises the size from which a block gets its own mapping, and the pictures that follow
// stay in the heap when freed; a fixed threshold hands each back to the system as it goes.
void TProgram::TuneMemory() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, MapThreshold);
#endif
}

void TProgram::Initialize(const QString& title) {
    TuneMemory();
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
