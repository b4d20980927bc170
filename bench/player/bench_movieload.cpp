// Hostile movie documents: how long loading (or refusing) one takes, and how much
// memory a fresh process needs for it, played and painted for a second at 1920x1080
// when it loads.
//   Load/<case>   one load; peak_rss_mb is a child process's peak (Qt's own share
//                 included: see Load/empty), refused is 1 when the loader said no
#include "TMovieLoader.h"
#include "TMoviePlayer.h"
#include "TMovieRenderer.h"

#include <QApplication>
#include <QByteArrayList>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray Repeat(const QByteArray& item, int n) {
    QByteArrayList items;
    for (int i = 0; i < n; ++i)
        items << item;
    return items.join(',');
}

QByteArray Movie(const QByteArray& symbols, const QByteArray& layers, int frames = 24) {
    return R"({"stage": [1024, 768], "art": "art.svg", "symbols": {"box": {"art": "box"})" +
           symbols + R"(}, "timeline": {"frames": )" + QByteArray::number(frames) +
           R"(, "layers": [)" + layers + "]}}";
}

// Clips c1..cN, each placing `width` copies of the one below it, moving.
QByteArray Tower(int levels, int width) {
    QByteArray out;
    for (int i = 1; i <= levels; ++i) {
        const QByteArray below = i == 1 ? "box" : "c" + QByteArray::number(i - 1);
        out += ", \"c" + QByteArray::number(i) + "\": {\"clip\": {\"frames\": 24, \"layers\": [" +
               Repeat("{\"symbol\": \"" + below + R"(", "keys": [{"f": 1}, {"f": 24, "x": 900}]})",
                      width) +
               "]}}";
    }
    return out;
}

struct TCase {
    const char* Name;
    QByteArray Json;
};

std::vector<TCase> Cases() {
    const QByteArray box = R"({"symbol": "box", "keys": [{"f": 1}, {"f": 24, "x": 900}]})";
    return {
        {"empty", Movie({}, {})},
        {"20000_layers", Movie({}, Repeat(R"({"symbol": "box"})", 20000))},
        {"1000_layers", Movie({}, Repeat(box, 1000))},
        {"tower_10e5_instances", Movie(Tower(5, 10), R"({"symbol": "c5"})")},
        {"tower_9999_instances", Movie(Tower(2, 99), Repeat(R"({"symbol": "c2"})", 1))},
        {"megabyte_of_actions",
         R"({"stage": [1024, 768], "symbols": {}, "timeline": {"actions": {"1": [)" +
             Repeat(R"(["stop"])", 100000) + "]}}}"},
    };
}

QString MoviePath() {
    static QTemporaryDir dir;
    static const bool written = [] {
        QFile f(dir.filePath("art.svg"));
        return f.open(QIODevice::WriteOnly) &&
               f.write(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1024 768">)"
                       R"(<rect id="box" x="100" y="100" width="100" height="50"/></svg>)") > 0;
    }();
    return written ? dir.filePath("movie.json") : QString();
}

// Loads the case and, when it loads, plays and paints 24 frames; true when refused.
bool LoadAndPlay(const QByteArray& json) {
    TMovieLoader loader;
    auto doc = loader.Parse(json, MoviePath());
    if (!doc) return true;
    TMoviePlayer player;
    player.SetDocument(std::move(doc));
    TMovieRenderer renderer;
    renderer.SetDocument(player.Document());
    renderer.SetSize(QSize(1920, 1080));
    QImage frame(1920, 1080, QImage::Format_RGB32);
    player.Play();
    for (int f = 0; f < 24; ++f) {
        player.Step();
        QPainter p(&frame);
        renderer.Paint(p, renderer.Update(player.Root()));
    }
    return false;
}

// Peak resident memory of a fresh process of this program that loads and plays the
// case and does nothing else, in MB.
double ChildPeakMb(const char* name) {
    const pid_t pid = fork();
    if (pid == 0) {
        execl("/proc/self/exe", "bench_movieload", "--case", name, nullptr);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) return -1;
    return usage.ru_maxrss / 1024.0;
}

void Load(benchmark::State& state, const TCase& c) {
    bool refused = false;
    for (auto _ : state) {
        TMovieLoader loader;
        refused = !loader.Parse(c.Json, MoviePath());
    }
    state.counters["refused"] = refused;
    state.counters["kb"] = c.Json.size() / 1024.0;
    state.counters["peak_rss_mb"] = ChildPeakMb(c.Name);
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    static const std::vector<TCase> cases = Cases();
    if (argc == 3 && qstrcmp(argv[1], "--case") == 0) {
        for (const TCase& c : cases)
            if (qstrcmp(c.Name, argv[2]) == 0) return (LoadAndPlay(c.Json), 0);
        return 1;
    }
    for (const TCase& c : cases)
        benchmark::RegisterBenchmark((std::string("Load/") + c.Name).c_str(), Load, c)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
