/*
 * Runs the figure tool under a Qt application, offscreen unless QT_QPA_PLATFORM is already set.
 */
#include "TFigureTool.h"

#include "TQtApplication.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TQtApplication app(argc, argv);
    return TFigureTool::Run(app.arguments());
}
