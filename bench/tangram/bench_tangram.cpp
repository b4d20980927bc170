// The fit test's cost: one CanDrop call, and solving every figure by dropping
// each piece on its part in all 5040 orders through the board's own handler.
#include "EPlatformError.h"
#include "Puzzle.h"
#include "TSystem.h"
#include "TangramBenchMain.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct TBench {
    QWidget Panel;
    std::unique_ptr<TTangram> Board;
    explicit TBench(benchmark::State& state) {
        Panel.resize(500, 375);
        try {
            Board = std::make_unique<TTangram>(&Panel, TTangram::DefaultFigures);
        } catch (const EPlatformError& e) {
            state.SkipWithError(e.what());
        }
    }
};

// Every other piece placed, the last one carried onto its part: all four
// stages run and the answer is yes.
void BM_CanDrop(benchmark::State& state) {
    TBench bench(state);
    if (!bench.Board) return;
    TTangram& b = *bench.Board;
    const int carried = static_cast<int>(state.range(0));
    b.ShowSolution();
    b.Selected = carried;
    b.Pieces[carried].Carried = true;
    bool ok = false;
    for (auto _ : state) {
        ok = b.CanDrop();
        benchmark::DoNotOptimize(ok);
    }
    state.SetLabel(TTangram::DefaultFigures.toStdString() + (ok ? ", accepted" : ", refused"));
}
BENCHMARK(BM_CanDrop)->DenseRange(0, 6);

// A refused drop: the square one unit beside its part, over placed pieces.
void BM_CanDropRefused(benchmark::State& state) {
    TBench bench(state);
    if (!bench.Board) return;
    TTangram& b = *bench.Board;
    b.ShowSolution();
    b.Selected = 6;
    MoveBy(b.Pieces[6], {1, 0});
    for (auto _ : state)
        benchmark::DoNotOptimize(b.CanDrop());
}
BENCHMARK(BM_CanDropRefused);

// One iteration: every figure, every order of its pieces, each piece dropped
// exactly on its part by a left press.
void BM_SolveEveryFigureInAllOrders(benchmark::State& state) {
    TBench bench(state);
    if (!bench.Board) return;
    TTangram& b = *bench.Board;
    int64_t solved = 0, drops = 0;
    for (auto _ : state) {
        solved = drops = 0;
        int solvedNow = 0;
        b.OnSolved = [&](QObject*) { ++solvedNow; };
        for (int f = 0; f < b.FigureCount; ++f) {
            b.FigureIndex = f;
            b.SetupFigure();
            b.ShowSolution();
            const std::vector<TPiece> places = b.Pieces;
            std::array<int, 7> order{0, 1, 2, 3, 4, 5, 6};
            do {
                b.ResetPieces();
                solvedNow = 0;
                for (int i : order) {
                    AssignPiece(b.Pieces[i], places[i]);
                    b.Selected = i;
                    b.Pieces[i].Carried = true;
                    b.MouseDown(TMouseButton::mbLeft, {}, 0, 0);
                    ++drops;
                    if (b.Selected != -1) {
                        b.Selected = -1;
                        break;
                    }
                }
                solved += solvedNow;
            } while (std::next_permutation(order.begin(), order.end()));
        }
    }
    state.counters["figures"] = b.FigureCount;
    state.counters["solved orders"] = double(solved);
    state.counters["drops"] = double(drops);
    state.SetLabel(TTangram::DefaultFigures.toStdString());
}
BENCHMARK(BM_SolveEveryFigureInAllOrders)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

TANGRAM_BENCHMARK_MAIN()
