/*
 * Starts the colouring program by handing its form and texts to TProgram::Main.
 */
#include "TFrmMain.h"
#include "TProgram.h"

int main(int argc, char** argv) {
    return TProgram::Main<vivido::TFrmMain>(
        argc, argv, "vivido", vivido::TFrmMain::ProgramInfo().Title,
        "Vivido Kitabı, a colouring book for young children: thirty pictures, ten brushes.");
}
