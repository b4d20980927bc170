// Tangram's command dispatch on arbitrary command texts: no text may end in an
// error box or leave the board outside its invariants (the exit code is
// skipped, as it would end the run).
#include "FuzzApp.h"
#include "Puzzle.h"
#include "StrToInt.h"
#include "TFrmMain.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TFuzzApp::Start();
    static tangram::TFrmMain* form = TForm::Create<tangram::TFrmMain>();
    if (!form->Board) abort();
    const QString command = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    if (StrToIntOrZero(command) == 31) return 0;
    form->SwfFSCommand(command, command);
    TFuzzApp::Settle();
    const TTangram& b = *form->Board;
    if (b.FigureIndex < 0 || b.FigureIndex >= b.FigureCount) abort();
    if (b.Selected < -1 || b.Selected >= b.PieceCount) abort();
    if (TFuzzApp::Errors() != 0) abort();
    return 0;
}
