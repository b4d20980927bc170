// The board built from arbitrary pieces and figures texts: it either raises
// the reader's errors or comes up with every piece within its five corners,
// and then takes a few presses, moves and commands without fault.
#include "EPlatformError.h"
#include "FuzzApp.h"
#include "TPanel.h"
#include "TResourceStream.h"
#include "TTangram.h"

#include <QTest>
#include <cstdint>
#include <cstdlib>

namespace {

void CheckPieces(const TTangram& board) {
    for (const auto* list : {&board.Pieces, &board.HomePieces, &board.Targets})
        for (const TPiece& p : *list)
            if (p.PointCount < 0 || p.PointCount > 5) abort();
    if (board.Selected < -1 || board.Selected >= int(board.Pieces.size())) abort();
}

} // namespace

// Input: the pieces text, a 0xFF byte, then the figures text (whose second line
// names the pieces resource, "fuzz_pcs" in the seeds).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TFuzzApp::Start();
    static TPanel* panel = [] {
        auto* p = new TPanel;
        p->resize(500, 375);
        return p;
    }();
    const QByteArray all(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype cut = all.indexOf('\xff');
    TResourceStream::SetMemoryResource("fuzz_pcs", "PCS", cut < 0 ? all : all.left(cut));
    TResourceStream::SetMemoryResource("fuzz_tan", "TAN",
                                       cut < 0 ? QByteArray() : all.mid(cut + 1));
    TTangram* board = nullptr;
    try {
        board = new TTangram(panel, "fuzz_tan");
    } catch (const EPlatformError&) {
        return 0;
    }
    CheckPieces(*board);
    const int n = board->FigureCount;
    for (int i = 0; i < 3 && n > 0; ++i) {
        board->NextFigure();
        QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(board->TrayLeft + 40, 40));
        QTest::mouseMove(board, QPoint(100, 100));
        QTest::mouseClick(board, Qt::RightButton, {}, QPoint(100, 100));
        board->FlipSelected();
        QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(100, 100));
        CheckPieces(*board);
    }
    board->ShowSolution();
    board->PrevFigure();
    board->ResetPieces();
    CheckPieces(*board);
    delete board;
    TFuzzApp::Settle();
    return 0;
}
