#include "TFrmMain.h"
#include "TProgram.h"

int main(int argc, char** argv) {
    return TProgram::Main<vivido::TFrmMain>(argc, argv, vivido::TFrmMain::ProgramInfo().Title);
}
