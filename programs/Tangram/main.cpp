#include "TFrmMain.h"
#include "TProgram.h"

int main(int argc, char** argv) {
    return TProgram::Main<tangram::TFrmMain>(argc, argv, tangram::TFrmMain::ProgramInfo().Title);
}
