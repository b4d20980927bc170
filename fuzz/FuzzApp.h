#pragma once

#include "TApplication.h"
#include "TQtApplication.h"
#include "TSystem.h"

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <cstdlib>

// One offscreen application for the whole fuzzing run, with every outside
// seam replaced: no program is started, no cursor moves, no sound plays, and
// error boxes are counted instead of shown.
struct TFuzzApp {
    static int& Errors() {
        static int errors = 0;
        return errors;
    }
    static void Start() {
        static bool started = false;
        if (started) return;
        started = true;
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        static int argc = 1;
        static char name[] = "fuzz";
        static char* argv[] = {name, nullptr};
        new TQtApplication(argc, argv);
        TApplication::Instance().SetErrorBox([](const QString&, const QString&) { ++Errors(); });
        TSystem::Hooks().StartProgram = [](const QByteArray&, const QStringList&) { return true; };
        TSystem::Hooks().SetCursorPos = [](int, int) {};
        TSystem::Hooks().MessageBeep = [](unsigned) {};
        TSystem::Hooks().ScreenSize = [] { return QSize(1024, 768); };
    }
    // No event loop runs between inputs, so what one input queued (repaints, deferred
    // deletes, posted events) is handed out here, as the program's loop would, instead of
    // piling up over millions of inputs; and due timers fire, among them those with which
    // Qt trims its font and pixmap caches.
    static void Settle() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
};
