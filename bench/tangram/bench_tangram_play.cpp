// What the child's help costs: opening the figure chooser (its pages laid out
// and the page drawn) on the work areas of 1024 x 768 and 1920 x 1080, and one
// frame of a hint's glide, the whole board painted.
#include "EPlatformError.h"
#include "Puzzle.h"
#include "TChooserView.h"
#include "TFigureNames.h"
#include "TSystem.h"
#include "TangramBenchMain.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct TBench {
    QWidget Panel;
    std::unique_ptr<TTangram> Board;
    TBench(benchmark::State& state, QSize area) {
        Panel.resize(area);
        try {
            Board = std::make_unique<TTangram>(&Panel, TTangram::DefaultFigures);
        } catch (const EPlatformError& e) {
            state.SkipWithError(e.what());
        }
    }
};

std::vector<TFigureGroup> Groups(int count) {
    std::vector<TFigureGroup> groups;
    for (const TFigureName& n : TFigureNames::Load(count))
        groups.push_back(n.Group);
    return groups;
}

// Opening: the pages laid out anew and the page with the last figure drawn,
// into an image of the work area's size (the window's own paint does the same).
void BM_ChooserOpen(benchmark::State& state) {
    const QSize area(int(state.range(0)), int(state.range(0)) * 3 / 4);
    TBench bench(state, area);
    if (!bench.Board) return;
    const std::vector<TFigureGroup> groups = Groups(bench.Board->FigureCount);
    TChooserView view(&bench.Panel, *bench.Board, groups);
    view.SetSolved(std::vector<bool>(bench.Board->FigureCount, true));
    QImage image(area, QImage::Format_RGB32);
    for (auto _ : state) {
        const TChooserLayout layout =
            TFigureChooser::LayOut(area, groups, bench.Board->FigureCount);
        benchmark::DoNotOptimize(layout.Pages.size());
        view.Open(bench.Board->FigureCount - 1);
        QPainter painter(&image);
        view.PaintPage(painter);
    }
    state.SetLabel(QStringLiteral("%1x%2, every figure starred")
                       .arg(area.width())
                       .arg(area.height())
                       .toStdString());
}
BENCHMARK(BM_ChooserOpen)->Arg(640)->Arg(900)->Arg(1200)->Unit(benchmark::kMillisecond);

// Made once at start-up: every figure's silhouette.
void BM_ChooserBuild(benchmark::State& state) {
    TBench bench(state, QSize(900, 675));
    if (!bench.Board) return;
    const std::vector<TFigureGroup> groups = Groups(bench.Board->FigureCount);
    for (auto _ : state) {
        TChooserView view(&bench.Panel, *bench.Board, groups);
        benchmark::DoNotOptimize(view.Layout().Cell);
    }
}
BENCHMARK(BM_ChooserBuild)->Unit(benchmark::kMillisecond);

// One frame of a glide halfway: the board painted whole, the large triangle
// turning on its way, as the glide's timer asks for every 15 ms.
void BM_HintFrame(benchmark::State& state) {
    const QSize area(int(state.range(0)), int(state.range(0)) * 3 / 4);
    TBench bench(state, area);
    if (!bench.Board) return;
    TTangram& b = *bench.Board;
    QImage image(area, QImage::Format_RGB32);
    int frames = 0;
    for (auto _ : state) {
        if (!b.Gliding()) {
            state.PauseTiming();
            b.ResetPieces();
            b.Hint();
            state.ResumeTiming();
        }
        b.render(&image);
        ++frames;
    }
    state.SetLabel(QStringLiteral("%1x%2").arg(area.width()).arg(area.height()).toStdString());
}
BENCHMARK(BM_HintFrame)->Arg(640)->Arg(900)->Arg(1200)->Unit(benchmark::kMillisecond);

} // namespace

TANGRAM_BENCHMARK_MAIN()
