// One frame of a movie at 1920x1080: the player's step, the comparison with the last
// frame and the painting of what changed, into an image as the widget would.
//   Tween/<movie>  a frame while everything moves (caches warm)
//   Rest/<movie>   a frame at rest (the root stopped, small loops running)
//   Intro/<movie>  a whole intro from a cold cache, as the program plays it once;
//                  max_ms is its slowest frame
//   RestCpu/<movie> the real control in an event loop for VT_REST_SECONDS (default 5)
//                  seconds after its intro: CPU time per wall time, in percent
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
#include <ctime>

namespace {

const QSize Screen(1920, 1080);

struct TMovieCase {
    const char* Name;
    QString Path;
    int IntroFrames;
};

class TStage {
public:
    bool Load(const QString& path) {
        TMovieLoader loader;
        auto doc = loader.Load(path);
        if (!doc) return false;
        Player.SetDocument(std::move(doc));
        Frame = QImage(Screen, QImage::Format_RGB32);
        Cold();
        return true;
    }
    void Cold() {
        Player.Rewind();
        Renderer.SetDocument(Player.Document());
        Renderer.SetSize(Screen);
        Player.Play();
        Paint();
    }
    // The pixels painted.
    qint64 Paint() {
        const QRegion dirty = Renderer.Update(Player.Root());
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

    TMoviePlayer Player;
    TMovieRenderer Renderer;
    QImage Frame;
};

void Steady(benchmark::State& state, const TMovieCase& movie, int warm) {
    TStage stage;
    if (!stage.Load(movie.Path)) {
        state.SkipWithError("movie not loaded");
        return;
    }
    for (int i = 0; i < warm; ++i)
        stage.Step();
    qint64 area = 0;
    for (auto _ : state)
        area += stage.Step();
    state.counters["painted_px"] =
        benchmark::Counter(double(area), benchmark::Counter::kAvgIterations);
}

void Intro(benchmark::State& state, const TMovieCase& movie) {
    TStage stage;
    if (!stage.Load(movie.Path)) {
        state.SkipWithError("movie not loaded");
        return;
    }
    double worst = 0, total = 0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        stage.Cold();
        state.ResumeTiming();
        for (int f = 1; f < movie.IntroFrames; ++f) {
            const auto t0 = std::chrono::steady_clock::now();
            stage.Step();
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                    .count();
            worst = std::max(worst, ms), total += ms, ++frames;
        }
    }
    state.counters["max_ms"] = worst;
    state.counters["mean_ms"] = frames ? total / frames : 0;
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
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    static std::vector<TMovieCase> movies = {
        {"fixture", QStringLiteral(VT_BENCH_DATA "/intro.json"), 48},
        {"fixture_rest", QStringLiteral(VT_BENCH_DATA "/rest.json"), 1},
        {"vivido", QStringLiteral(":/panels/vivido/movie.json"), 30},
        {"tangram", QStringLiteral(":/panels/tangram/movie.json"), 70},
    };
    for (const TMovieCase& m : movies) {
        if (!QFile::exists(m.Path)) continue;
        const std::string name = m.Name;
        benchmark::RegisterBenchmark(("Tween/" + name).c_str(), Steady, m, 4 * m.IntroFrames)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Rest/" + name).c_str(), Steady, m, m.IntroFrames + 48)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Intro/" + name).c_str(), Intro, m)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        benchmark::RegisterBenchmark(("RestCpu/" + name).c_str(), RestCpu, m)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
