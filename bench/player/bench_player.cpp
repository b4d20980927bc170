// One frame of a movie at 1920x1080: the player's step, the comparison with the last
// frame and the painting of what changed, into an image as the widget would.
//   Tween/<movie>  a frame while everything moves (caches warm)
//   Rest/<movie>   a frame at rest (the root stopped, small loops running)
//   Intro/<movie>  a whole intro from a cold cache at the movie's pace, rasters drawn ahead
//                  on worker threads as the program does; max_ms is its slowest frame, each
//                  frame timed by its best of the runs (worst_run_ms: the slowest single
//                  frame of any run; PLAYER_FRAME_TIMES=1 prints every frame's time)
//   IntroOneThread/<movie>  the same with every raster drawn on the GUI thread
//   RestCpu/<movie> the real control in an event loop for VT_REST_SECONDS (default 5)
//                  seconds after its intro: CPU time per wall time, in percent
#include "TBenchTricks.h"
#include "THeap.h"
#include "TMovieLoader.h"
#include "TMoviePlayer.h"
#include "TMovieRenderer.h"
#include "TShockwaveFlash.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>
#include <vector>

namespace {

const QSize Screen(1920, 1080);

struct TMovieCase {
    const char* Name;
    QString Path;
    int IntroFrames;
    bool MovesForEver; // a frame any time is a frame of a tween
    QSize Size = Screen;
};

class TStage {
public:
    bool Load(const QString& path) {
        TMovieLoader loader;
        auto doc = loader.Load(path);
        if (!doc) return false;
        Player.SetDocument(std::move(doc));
        Frame = QImage(Size, QImage::Format_RGB32);
        Cold();
        return true;
    }
    // From frame 1 with no raster made; `ahead` rehearses the movie as the control does
    // when its clock runs, so that workers draw rasters ahead of the frames.
    void Cold(bool ahead = false) {
        Player.Rewind();
        Renderer.SetDocument(Player.Document());
        Renderer.SetSize(Size);
        Player.Play();
        if (ahead) Renderer.Prefetch(1, 200);
        Paint();
    }
    // The pixels painted.
    qint64 Paint() {
        const QRegion dirty = Renderer.Update(Player.Root());
        Renderer.Advance(Player.Steps());
        qint64 area = 0;
        for (const QRect& r : dirty)
            area += qint64(r.width()) * r.height();
        if (!dirty.isEmpty()) {
            QPainter p(&Frame);
            Renderer.Paint(p, dirty);
        }
        return area;
    }
    qint64 Step() {
        Player.Step();
        return Paint();
    }

    QSize Size = Screen;
    TMoviePlayer Player;
    TMovieRenderer Renderer;
    QImage Frame;
};

void Steady(benchmark::State& state, const TMovieCase& movie, int warm) {
    TStage stage;
    stage.Size = movie.Size;
    if (!stage.Load(movie.Path)) {
        state.SkipWithError("movie not loaded");
        return;
    }
    for (int i = 0; i < warm; ++i)
        stage.Step();
    qint64 area = 0;
    const int made = stage.Renderer.Rasters().Made();
    for (auto _ : state)
        area += stage.Step();
    state.counters["painted_px"] =
        benchmark::Counter(double(area), benchmark::Counter::kAvgIterations);
    // Rasters made while measuring (none once every loop has come round) and the cache size.
    state.counters["made"] = stage.Renderer.Rasters().Made() - made;
    state.counters["cache_MiB"] = stage.Renderer.Rasters().CostKiB() / 1024.0;
}

// Frames at the movie's pace (the wait between them not counted): with `ahead`, rasters
// are drawn ahead on worker threads as in the program; without, all on this thread.
void Intro(benchmark::State& state, const TMovieCase& movie, bool ahead) {
    TStage stage;
    stage.Size = movie.Size;
    if (!stage.Load(movie.Path)) {
        state.SkipWithError("movie not loaded");
        return;
    }
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::microseconds(1000000 / 24);
    // A frame's cost is its best time over the runs: a shared machine adds its own delays
    // to single frames now and then, and the worst of those says nothing about the frame.
    std::vector<double> best(size_t(movie.IntroFrames + 1), 1e300);
    double worst = 0, total = 0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        stage.Cold(ahead);
        state.ResumeTiming();
        auto due = Clock::now();
        for (int f = 1; f < movie.IntroFrames; ++f) {
            state.PauseTiming();
            due += period;
            std::this_thread::sleep_until(due);
            state.ResumeTiming();
            const auto t0 = Clock::now();
            const int made = stage.Renderer.Rasters().Made();
            const qint64 px = stage.Step();
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            best[size_t(f + 1)] = std::min(best[size_t(f + 1)], ms);
            worst = std::max(worst, ms), total += ms, ++frames;
            if (qEnvironmentVariableIsSet("PLAYER_FRAME_TIMES"))
                std::fprintf(stderr, "frame %d: %.2f ms, %lld px painted, %d rasters made\n", f + 1,
                             ms, px, stage.Renderer.Rasters().Made() - made);
        }
    }
    double slowest = 0;
    for (int f = 2; f <= movie.IntroFrames; ++f)
        slowest = std::max(slowest, best[size_t(f)]);
    state.counters["max_ms"] = slowest;
    state.counters["worst_run_ms"] = worst;
    state.counters["mean_ms"] = frames ? total / frames : 0;
}

// Presses at rest, one after another on two places (two brushes of the palette): the
// slowest of the frames that follow a press, when the look of a piece in the still bottom
// changes and the base is composed again.
void Press(benchmark::State& state, const TMovieCase& movie, QPointF a, QPointF b) {
    TStage stage;
    stage.Size = movie.Size;
    if (!stage.Load(movie.Path)) {
        state.SkipWithError("movie not loaded");
        return;
    }
    for (int i = 0; i < movie.IntroFrames + 120; ++i)
        stage.Step();
    double worst = 0;
    bool first = true;
    for (auto _ : state) {
        const QPointF at = first ? a : b;
        first = !first;
        stage.Player.MousePress(at);
        stage.Player.MouseRelease(at);
        for (int f = 0; f < 12; ++f) {
            const auto t0 = std::chrono::steady_clock::now();
            stage.Step();
            worst = std::max(worst, std::chrono::duration<double, std::milli>(
                                        std::chrono::steady_clock::now() - t0)
                                        .count());
        }
        state.PauseTiming();
        for (int f = 0; f < 60; ++f) // the base stands again, its large pictures let go
            stage.Step();
        state.ResumeTiming();
    }
    state.counters["max_ms"] = worst;
}

// The rehearsal of 200 frames, on the GUI thread, as the clock moves it on (the drawing it
// hands to workers not counted).
void Rehearse(benchmark::State& state, const TMovieCase& movie) {
    TStage stage;
    if (!stage.Load(movie.Path)) {
        state.SkipWithError("movie not loaded");
        return;
    }
    for (auto _ : state) {
        stage.Renderer.Prefetch(1, 200);
        for (int f = 1; f <= 200; ++f)
            stage.Renderer.Advance(quint64(f));
        state.PauseTiming();
        stage.Renderer.SetDocument(stage.Player.Document()); // drops the drawing handed out
        state.ResumeTiming();
    }
}

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

void RestCpu(benchmark::State& state, const TMovieCase& movie) {
    const double seconds = qEnvironmentVariableIsSet("VT_REST_SECONDS")
                               ? qEnvironmentVariable("VT_REST_SECONDS").toDouble()
                               : 5.0;
    for (auto _ : state) {
        TShockwaveFlash w;
        w.resize(Screen);
        w.show();
        w.SetMovie(movie.Path);
        w.Play();
        const auto runFor = [](int ms) {
            QEventLoop loop;
            QTimer::singleShot(ms, &loop, &QEventLoop::quit);
            loop.exec();
        };
        runFor((movie.IntroFrames + 24) * 1000 / 24);
        const double cpu0 = CpuSeconds();
        QElapsedTimer t;
        t.start();
        runFor(int(seconds * 1000));
        state.counters["cpu_percent"] = 100 * (CpuSeconds() - cpu0) / (t.elapsed() / 1000.0);
        state.counters["frame"] = w.CurrentFrame();
    }
}

} // namespace

int main(int argc, char** argv) {
    // As the programs start (VT_BENCH_TRICKS_OFF may leave tricks out).
    if (!TBenchTricks::Apply()) return 2;
    THeap::Tune();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    static std::vector<TMovieCase> movies = {
        {"fixture", QStringLiteral(VT_BENCH_DATA "/intro.json"), 48, true},
        {"fixture_rest", QStringLiteral(VT_BENCH_DATA "/rest.json"), 1, false},
        {"vivido", QStringLiteral(":/panels/vivido/movie.json"), 30, false},
        {"tangram", QStringLiteral(":/panels/tangram/movie.json"), 70, false},
        {"vivido@1024x768", QStringLiteral(":/panels/vivido/movie.json"), 30, false, {1024, 768}},
        {"tangram@1024x768", QStringLiteral(":/panels/tangram/movie.json"), 70, false, {1024, 768}},
        {"vivido@2560x1440", QStringLiteral(":/panels/vivido/movie.json"), 30, false, {2560, 1440}},
        {"tangram@2560x1440", QStringLiteral(":/panels/tangram/movie.json"), 70, false, {2560, 1440}},
        // The renderer works in device pixels: this is a 1920 x 1080 screen at a device pixel
        // ratio of 2 (QT_SCALE_FACTOR=2 on a 3840 x 2160 screen).
        {"vivido@3840x2160", QStringLiteral(":/panels/vivido/movie.json"), 30, false, {3840, 2160}},
        {"tangram@3840x2160", QStringLiteral(":/panels/tangram/movie.json"), 70, false, {3840, 2160}},
    };
    for (const TMovieCase& m : movies) {
        const std::string name = m.Name;
        if (m.MovesForEver)
            benchmark::RegisterBenchmark(("Tween/" + name).c_str(), Steady, m, 4 * m.IntroFrames)
                ->Unit(benchmark::kMillisecond);
        if (!m.MovesForEver)
            benchmark::RegisterBenchmark(("Rest/" + name).c_str(), Steady, m, m.IntroFrames + 48)
                ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Intro/" + name).c_str(), Intro, m, true)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
        if (m.Size != Screen) continue; // other sizes: the frames only
        benchmark::RegisterBenchmark(("Rehearse/" + name).c_str(), Rehearse, m)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("IntroOneThread/" + name).c_str(), Intro, m, false)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        if (name == "vivido")
            benchmark::RegisterBenchmark("Press/vivido", Press, m, QPointF(63, 425),
                                         QPointF(949, 203))
                ->Unit(benchmark::kMillisecond)
                ->Iterations(6);
        benchmark::RegisterBenchmark(("RestCpu/" + name).c_str(), RestCpu, m)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
