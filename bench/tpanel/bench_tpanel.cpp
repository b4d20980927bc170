// Cost of Tangram's front panel in a 1920 x 1080 control: every intro frame (stepped
// and painted, caches cold as on a real start), one frame at rest, and the CPU the
// panel takes at rest over 20 s of its own clock.
//
//   QT_QPA_PLATFORM=offscreen build/bench/tpanel/bench_tpanel

#include "TQtApplication.h"
#include "TShockwaveFlash.h"
#include "TangramPanel.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPaintEvent>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <memory>

namespace {

constexpr int IntroFrames = 70;

std::unique_ptr<TShockwaveFlash> NewPanel(bool clock) {
    auto swf = std::make_unique<TShockwaveFlash>();
    swf->resize(1920, 1080);
    swf->SetClockRunning(clock);
    // TPANEL_MOVIE names another copy of the movie (with its art and sounds beside it),
    // to weigh what each part of the document costs.
    const QString other = qEnvironmentVariable("TPANEL_MOVIE");
    swf->SetMovie(other.isEmpty() ? QString(TangramPanelMovie) : other);
    swf->show();
    QCoreApplication::processEvents();
    return swf;
}

// One frame as the program sees it: the step, then the painting of what it marked changed.
void StepAndPaint(TShockwaveFlash& swf) {
    swf.StepFrames(1);
    QCoreApplication::processEvents();
}

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec * 1e-9;
}

void BM_IntroFrames(benchmark::State& state) {
    double worst = 0, total = 0;
    int worstFrame = 0, passes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto swf = NewPanel(false);
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        swf->Play();
        QCoreApplication::processEvents();
        for (int frame = 1; frame <= IntroFrames; ++frame) {
            double ms = t.nsecsElapsed() * 1e-6;
            if (qEnvironmentVariableIsSet("TPANEL_FRAME_TIMES"))
                std::fprintf(stderr, "frame %d: %.2f ms\n", frame, ms);
            total += ms;
            if (ms > worst) worst = ms, worstFrame = frame;
            t.restart();
            if (frame < IntroFrames) StepAndPaint(*swf);
        }
        ++passes;
        state.PauseTiming();
        swf.reset();
        state.ResumeTiming();
    }
    state.counters["worst_frame_ms"] = worst;
    state.counters["worst_frame"] = worstFrame;
    state.counters["mean_frame_ms"] = total / (passes * IntroFrames);
}
BENCHMARK(BM_IntroFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

// Adds up the area of every repaint the control gets.
class TPaintArea : public QObject {
public:
    qint64 Pixels = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            for (const QRect& r : static_cast<QPaintEvent*>(e)->region())
                Pixels += qint64(r.width()) * r.height();
        return false;
    }
};

void BM_RestFrame(benchmark::State& state) {
    auto swf = NewPanel(false);
    swf->Play();
    swf->StepFrames(IntroFrames + 30);
    QCoreApplication::processEvents();
    TPaintArea area;
    swf->installEventFilter(&area);
    for (auto _ : state)
        StepAndPaint(*swf);
    state.counters["repainted_pixels_per_frame"] =
        benchmark::Counter(double(area.Pixels), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RestFrame)->Unit(benchmark::kMillisecond);

// The panel's own clock at 24 fps for 20 s after the intro: CPU time over wall time.
void BM_RestCpu20s(benchmark::State& state) {
    for (auto _ : state) {
        auto swf = NewPanel(true);
        swf->Play();
        QEventLoop loop;
        QTimer::singleShot(4000, &loop, &QEventLoop::quit);
        loop.exec();
        double cpu0 = CpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        state.counters["cpu_percent_of_core"] =
            100.0 * (CpuSeconds() - cpu0) / (wall.nsecsElapsed() * 1e-9);
    }
}
BENCHMARK(BM_RestCpu20s)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    TQtApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
