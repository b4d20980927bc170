/*
 * Checks for the panel's movie by its path in the Qt resources.
 */
#include "VividoPanel.h"

#include <QFile>

bool VividoPanelLinked() {
    return QFile::exists(QString::fromLatin1(VividoPanelMovie));
}
