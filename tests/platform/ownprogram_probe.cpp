// Copied into folders of every kind of name by tst_ownprogram and run from there:
// "help" starts the help program beside it as the programs do; "folder" says whether
// the banner file beside it can be opened through the folder the program finds.
#include "TSystem.h"

#include <QCoreApplication>
#include <QFile>
#include <cstring>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "folder") == 0)
        return QFile(ExeFolder() + "banner.swf").open(QIODevice::ReadOnly) ? 0 : 4;
    return StartOwnProgram(QStringLiteral("Dadude.exe"), QStringLiteral("2")) ? 0 : 3;
}
