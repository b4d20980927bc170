/*
 * Carries out the steps of a program's start that TProgram::Main calls in turn, from decoding the
 * arguments to the message loop. Apply passes its options on through shared state, the current
 * settings and the screen-size hook, and not through the form. The form reads that hook while it
 * lays itself out, so a later Apply would come too late for its first layout.
 */
#include "TProgram.h"

#include "TFontFiles.h"
#include "THeap.h"
#include "TResourceStream.h"
#include "TSettings.h"
#include "TSystem.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cstdio>

#ifndef VT_VERSION
#error "VT_VERSION is set by the build"
#endif

void TProgram::Initialize(const QString& title) {
    THeap::Tune();
    TApplication::Instance().Title = title;
    QApplication::setApplicationName(title);
    QApplication::setApplicationVersion(Version());
    QApplication::setQuitOnLastWindowClosed(true);
    const QString icon = TResourceStream::Find("MAINICON", "ICON");
    if (!icon.isEmpty()) QApplication::setWindowIcon(QIcon(icon));
    for (const char* font : {"ANDIKA-REGULAR", "ANDIKA-BOLD"}) {
        const QString path = TResourceStream::Find(font, "FONT");
        // A font that is not found is skipped silently; one that is found but cannot be added
        // gives a warning, and the start goes on.
        if (!path.isEmpty() && !TFontFiles::Add(path)) qWarning("Font %s cannot be read", font);
    }
}

bool TProgram::DisplayUsable() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen there is no depth to judge, so the display counts as usable.
    const QString fault = screen ? TApplication::DepthFault(screen->depth()) : QString();
    if (!fault.isEmpty()) fprintf(stderr, "%s\n", qPrintable(TApplication::WithFullStop(fault)));
    return fault.isEmpty();
}

QString TProgram::Version() {
    return QStringLiteral(VT_VERSION);
}

QSize TProgram::WindowedSize(const QSize& available) {
    // Integer steps, multiplied before they are divided. A free area of 1366 x 768 gives 1229 from
    // the width and 691 * 4 / 3 = 921 from the height, so the window is 921 x 690. The floor of
    // 320 x 240 also covers the invalid size passed when there is no screen.
    const int w = std::min({1024, available.width() * 9 / 10, available.height() * 9 / 10 * 4 / 3});
    return QSize(std::max(w, 320), std::max(w, 320) * 3 / 4);
}

QStringList TProgram::Arguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

bool TProgram::HasDisplay(const QString& command, const TCommandLine& line) {
    const QString missing = TDisplayCheck::MissingHere(command, line.Platform);
    if (missing.isEmpty()) return true;
    std::fprintf(stderr, "%s\n", missing.toLocal8Bit().constData());
    return false;
}

void TProgram::Apply(const TCommandLine& line) {
    if (line.NoMusic) {
        // A changed copy replaces the current settings, so the other values stay as they were.
        TSettings settings = TSettings::Current();
        settings.Music = false;
        TSettings::SetCurrent(settings);
    }
    if (line.Windowed) {
        // The form lays itself out for the screen it is told of: here, the window's size.
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QSize size = WindowedSize(screen ? screen->availableGeometry().size() : QSize());
        // The size is captured by value because the hook outlives this call. It stays the same
        // when the real screen changes, so TMainForm::ScreenChanged then finds nothing to do.
        TSystem::Hooks().ScreenSize = [size] { return size; };
    }
}

int TProgram::Run(QWidget* mainForm, bool windowed) {
    // The message loop is not entered once the application is ending, so the form is deleted here.
    if (TApplication::Instance().Ending()) {
        delete mainForm;
        return 1;
    }
    if (!windowed) {
        // Full screen through the window manager, so desktop panels and docks are covered too.
        mainForm->showFullScreen();
        return QApplication::exec();
    }
    // A normal window with the window manager's frame, of the size the form was laid out for.
    mainForm->setWindowFlag(Qt::FramelessWindowHint, false);
    // TMainForm places its work area and banner for the hook's size, not for a size dragged by the
    // user.
    mainForm->setFixedSize(mainForm->size());
    if (const QScreen* screen = mainForm->screen())
        mainForm->move(screen->availableGeometry().center() - mainForm->rect().center());
    mainForm->show();
    return QApplication::exec();
}
