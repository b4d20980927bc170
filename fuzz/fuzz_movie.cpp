#include "FuzzApp.h"
#include "TMovieLoader.h"
#include "TMoviePlayer.h"
#include "TMovieRenderer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

// Any bytes as a movie document: the loader refuses or accepts it, and an accepted one is
// played for a few frames with the mouse on it and painted, without a crash or a hang.
namespace {

// Artwork the seeds name ("player.svg"), written once beside the fuzzed movie.
const char Svg[] = R"SVG(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1024 768">
<rect id="box" x="100" y="100" width="100" height="50" fill="#FF0000"/>
<circle id="disc" cx="500" cy="300" r="40" fill="#0000FF"/>
<circle id="discOver" cx="500" cy="300" r="50" fill="#00FF00"/>
<path id="ring" d="M 640 300 a 60 60 0 1 0 120 0 a 60 60 0 1 0 -120 0 z" fill="#FF00FF"/>
<rect id="dot" x="590" y="590" width="20" height="20"/>
<g transform="translate(10,20)"><path id="orbit" d="M 90 480 L 290 480"/></g>
<rect id="pill" x="100" y="700" width="60" height="40" rx="20" fill="#00A0C6"/>
</svg>)SVG";

QString MoviePath() {
    static QTemporaryDir dir;
    static bool written = false;
    if (!written) {
        written = true;
        QFile f(dir.filePath("player.svg"));
        if (f.open(QIODevice::WriteOnly)) f.write(Svg);
    }
    return dir.filePath("movie.json");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TFuzzApp::Start();
    const QByteArray json(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TMovieLoader loader;
    std::unique_ptr<TMovieDocument> doc = loader.Parse(json, MoviePath());
    if (!doc) return 0;
    TMoviePlayer player;
    player.SetDocument(std::move(doc));
    TMovieRenderer renderer;
    renderer.SetDocument(player.Document());
    renderer.SetSize(QSize(160, 120));
    QImage frame(160, 120, QImage::Format_RGB32);
    player.Play();
    QString command, args;
    for (int f = 0; f < 24; ++f) {
        const QPointF at(size ? data[f % size] * 4.0 : 0, size ? data[(f * 7) % size] * 3.0 : 0);
        if (f % 4 == 1)
            player.MouseMove(at, false);
        else if (f % 4 == 2)
            player.MousePress(at);
        else if (f % 4 == 3)
            player.MouseRelease(at);
        player.Step();
        while (player.TakeCommand(command, args))
            player.SetVariable(QStringLiteral("_root.") + command + QStringLiteral(".text"), args);
        QPainter p(&frame);
        renderer.Paint(p, renderer.Update(player.Root()));
    }
    TFuzzApp::Settle();
    return 0;
}
