/*
 * Starts the tangram program by handing its form and texts to TProgram::Main.
 */
#include "TFrmMain.h"
#include "TProgram.h"

int main(int argc, char** argv) {
    return TProgram::Main<tangram::TFrmMain>(
        argc, argv, "tangram", tangram::TFrmMain::ProgramInfo().Title,
        "Tangram, a tangram puzzle for young children: seven pieces, 130 figures.");
}
