#pragma once

#include "TSystem.h"

#include <QApplication>
#include <benchmark/benchmark.h>

// The board's benchmarks run offscreen, with the cursor and the beep silenced
// so that a measured drop costs only what the board does.
#define TANGRAM_BENCHMARK_MAIN()                                                                   \
    int main(int argc, char** argv) {                                                              \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        QApplication app(argc, argv);                                                              \
        TSystem::Hooks().SetCursorPos = [](int, int) {};                                           \
        TSystem::Hooks().MessageBeep = [](unsigned) {};                                            \
        benchmark::Initialize(&argc, argv);                                                        \
        benchmark::RunSpecifiedBenchmarks();                                                       \
        benchmark::Shutdown();                                                                     \
        return 0;                                                                                  \
    }
