// The colouring book's costs: the fill of a page's largest white region at
// 1600 x 1200 against a plain loop writing as many pixels, the same fill
// recorded for undo and its undo, a page change end to end (decode, 24 bits,
// stretch, repaint) at two work-area sizes, the decoder's strict check of a
// page on its own, and a teacher's pages: what a folder of them adds to the
// window's start-up, and a page's first showing.
#include "FloodFill.h"
#include "StretchBlt.h"
#include "TApplication.h"
#include "TCanvas.h"
#include "TFillHistory.h"
#include "TFrmMain.h"
#include "TGIFImage.h"
#include "TGifDecoder.h"
#include "TImage.h"
#include "TQtApplication.h"
#include "TResourceStream.h"
#include "TSystem.h"
#include "TTeacherPages.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <deque>
#include <vector>

namespace {

QImage PageAt(int page, QSize size) {
    TGIFImage gif;
    gif.LoadFromStream(TResourceStream(QString::asprintf("G%.3d", page), "GIF"));
    const QImage source = gif.Picture().convertToFormat(QImage::Format_RGB888);
    QImage picture(size, QImage::Format_RGB888);
    StretchBlt(picture, 0, 0, size.width(), size.height(), source, 0, 0, source.width(),
               source.height(), SRCCOPY);
    return picture;
}

bool IsWhite(const QImage& image, int x, int y) {
    const uchar* p = image.constScanLine(y) + 3 * x;
    return p[0] == 0xFF && p[1] == 0xFF && p[2] == 0xFF;
}

struct TRegion {
    QPoint Seed;
    int Pixels = 0;
};

// The largest 4-connected white region, found by a plain breadth-first walk.
TRegion LargestWhiteRegion(const QImage& image) {
    const int w = image.width(), h = image.height();
    std::vector<bool> seen(size_t(w) * h);
    TRegion best;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (seen[size_t(y) * w + x] || !IsWhite(image, x, y)) continue;
            int n = 0;
            std::deque<QPoint> queue{{x, y}};
            seen[size_t(y) * w + x] = true;
            while (!queue.empty()) {
                const QPoint p = queue.front();
                queue.pop_front();
                ++n;
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (q.x() < 0 || q.y() < 0 || q.x() >= w || q.y() >= h) continue;
                    const size_t k = size_t(q.y()) * w + q.x();
                    if (seen[k] || !IsWhite(image, q.x(), q.y())) continue;
                    seen[k] = true;
                    queue.push_back(q);
                }
            }
            if (n > best.Pixels) best = {{x, y}, n};
        }
    return best;
}

struct TFillCase {
    QImage Bitmap;
    TRegion Region;
};

const TFillCase& FillCase() {
    static const TFillCase fill = [] {
        TFillCase c;
        c.Bitmap = PageAt(1, {1600, 1200});
        c.Region = LargestWhiteRegion(c.Bitmap);
        return c;
    }();
    return fill;
}

// Fills the region red, then white again on the next round: the same pixels each time.
void BM_FillLargestWhiteRegion(benchmark::State& state) {
    QImage bitmap = FillCase().Bitmap;
    const TRegion region = FillCase().Region;
    TCanvas canvas(&bitmap);
    bool red = false;
    for (auto _ : state) {
        const TColor from = red ? 0x0000FF : 0xFFFFFF;
        canvas.Brush.Color = red ? 0xFFFFFF : 0x0000FF;
        if (!ExtFloodFill(canvas, region.Seed.x(), region.Seed.y(), from, FLOODFILLSURFACE))
            state.SkipWithError("the fill did not start");
        red = !red;
        benchmark::ClobberMemory();
    }
    state.counters["pixels"] = region.Pixels;
    state.SetItemsProcessed(state.iterations() * region.Pixels);
}

// The bound: as many pixels written by a plain loop over the bitmap's rows.
void BM_PlainLoopSamePixels(benchmark::State& state) {
    QImage bitmap = FillCase().Bitmap;
    const int pixels = FillCase().Region.Pixels;
    uchar value = 0;
    for (auto _ : state) {
        value ^= 0xFF;
        int left = pixels;
        for (int y = 0; y < bitmap.height() && left > 0; ++y) {
            uchar* p = bitmap.scanLine(y);
            const int n = std::min(left, bitmap.width());
            for (int x = 0; x < n; ++x, p += 3)
                p[0] = value, p[1] = 0, p[2] = value;
            left -= n;
        }
        benchmark::ClobberMemory();
    }
    state.counters["pixels"] = pixels;
    state.SetItemsProcessed(state.iterations() * pixels);
}

// The fill as a press makes it, its painted runs kept for undo.
void BM_FillLargestWhiteRegionRecorded(benchmark::State& state) {
    QImage bitmap = FillCase().Bitmap;
    const TRegion region = FillCase().Region;
    TCanvas canvas(&bitmap);
    TFillHistory history;
    bool red = false;
    for (auto _ : state) {
        const TColor from = red ? 0x0000FF : 0xFFFFFF;
        canvas.Brush.Color = red ? 0xFFFFFF : 0x0000FF;
        TFillSpans spans;
        if (!ExtFloodFill(canvas, region.Seed.x(), region.Seed.y(), from, FLOODFILLSURFACE, &spans))
            state.SkipWithError("the fill did not start");
        history.Record(bitmap.size(), from, std::move(spans));
        red = !red;
        benchmark::ClobberMemory();
    }
    state.counters["step KiB"] = double(history.Bytes()) / history.Count() / 1024;
}

// "geri al" after the largest fill: its runs painted back in the old colour.
void BM_UndoLargestFill(benchmark::State& state) {
    QImage bitmap = FillCase().Bitmap;
    const TRegion region = FillCase().Region;
    TCanvas canvas(&bitmap);
    canvas.Brush.Color = 0x0000FF;
    TFillHistory history;
    for (auto _ : state) {
        state.PauseTiming();
        TFillSpans spans;
        ExtFloodFill(canvas, region.Seed.x(), region.Seed.y(), 0xFFFFFF, FLOODFILLSURFACE, &spans);
        history.Record(bitmap.size(), 0xFFFFFF, std::move(spans));
        state.ResumeTiming();
        if (!history.Undo(bitmap)) state.SkipWithError("nothing to undo");
        benchmark::ClobberMemory();
    }
    state.counters["pixels"] = region.Pixels;
}

// A folder of `count` teacher's pages, line drawings of 2400 x 1800 as PNG.
struct TTeacherFolder {
    QTemporaryDir Data;
    explicit TTeacherFolder(int count) {
        const QString folder = Data.filePath("vivido/pages");
        QDir().mkpath(folder);
        QImage drawing(2400, 1800, QImage::Format_RGB32);
        for (int i = 0; i < count; ++i) {
            drawing.fill(Qt::white);
            QPainter p(&drawing);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(Qt::black, 20));
            for (int k = 0; k <= i % 5 + 2; ++k)
                p.drawEllipse(QRect(200 + 150 * k, 150 + 100 * k, 1200, 900));
            p.end();
            drawing.save(QString("%1/page %2.png").arg(folder).arg(i + 1));
        }
    }
};

// The window made and laid out as at start-up, with a folder of teacher's
// pages or with none: the difference is what the folder adds.
void BM_StartUpWithTeacherPages(benchmark::State& state) {
    const TTeacherFolder folder(int(state.range(0)));
    qputenv("XDG_DATA_HOME", folder.Data.path().toUtf8());
    qputenv("XDG_DATA_DIRS", folder.Data.filePath("none").toUtf8());
    int pages = 0;
    for (auto _ : state) {
        auto* form = TForm::Create<vivido::TFrmMain>();
        pages = form->PageTotal();
        delete form;
    }
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_DATA_DIRS");
    state.counters["pages"] = pages;
}

// A teacher's page shown the first time: decoded, fitted and quantised.
void BM_TeacherPageFirstShow(benchmark::State& state) {
    const TTeacherFolder folder(1);
    const QString path = folder.Data.filePath("vivido/pages/page 1.png");
    const QSize size(int(state.range(0)), int(state.range(1)));
    QString error;
    for (auto _ : state)
        if (TTeacherPages::Load(path, size, &error).isNull()) state.SkipWithError("not a page");
}

// Through the window, as the panel's next arrow does it, over all the pages.
void BM_PageChange(benchmark::State& state) {
    const QSize screen(int(state.range(0)), int(state.range(1)));
    TSystem::Hooks().ScreenSize = [screen] { return screen; };
    auto* form = TForm::Create<vivido::TFrmMain>();
    form->show();
    form->StartBook();
    for (auto _ : state)
        form->NextPage();
    state.SetLabel(QString("work area %1x%2")
                       .arg(form->Image1->width())
                       .arg(form->Image1->height())
                       .toStdString());
    delete form;
    TSystem::RestoreDefaults();
}

// The same without the window: decode, 24 bits, stretch.
void BM_PageDecodeAndStretch(benchmark::State& state) {
    const QSize size(int(state.range(0)), int(state.range(1)));
    int page = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PageAt(page + 1, size));
        page = (page + 1) % vivido::TFrmMain::PageCount;
    }
}

// The check TGIFImage adds to Qt's reader on every page change: the strict
// walk over the whole page's codes.
void BM_PageStrictCheck(benchmark::State& state) {
    const QByteArray data = TResourceStream("G001", "GIF").Data();
    for (auto _ : state)
        benchmark::DoNotOptimize(TGifDecoder::Decode(data).ImageComplete());
}

} // namespace

BENCHMARK(BM_PageStrictCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillLargestWhiteRegion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainLoopSamePixels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillLargestWhiteRegionRecorded)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoLargestFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpWithTeacherPages)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeacherPageFirstShow)
    ->Args({640, 480})
    ->Args({1600, 1200})
    ->Unit(benchmark::kMillisecond);
// Screens whose work areas are 640 x 480 and 1600 x 1200 (the stage scaled by 2.5).
BENCHMARK(BM_PageChange)->Args({1024, 768})->Args({2560, 1920})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageDecodeAndStretch)
    ->Args({640, 480})
    ->Args({1600, 1200})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TQtApplication app(argc, argv);
    TApplication::Instance().SetErrorBox([](const QString&, const QString& message) {
        std::fprintf(stderr, "error: %s\n", qPrintable(message));
        std::exit(1);
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
