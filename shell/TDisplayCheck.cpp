/*
 * Ends a start without a usable display with one plain line and status 1. Missing and MissingHere
 * judge by names alone, before Qt is tried; Begin and End bracket the attempt itself, with
 * OnMessage catching Qt's fatal message between them. The saved handler and command name are
 * shared by the whole process, so Begin and End must come in pairs: a second Begin would save
 * OnMessage as its own predecessor, and it would call itself without end.
 */
#include "TDisplayCheck.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler PreviousHandler = nullptr;
QByteArray Command;

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        if (PreviousHandler)
            PreviousHandler(type, context, message);
        else
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
        return;
    }
    // Qt's platform start has failed; it would abort next, and a core dump helps nobody here.
    QByteArray named;
    // Lists just the variables that are set: with DISPLAY=:5 alone the line gains " (DISPLAY=:5)",
    // and further ones follow after commas.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (!qgetenv(name).isEmpty())
            named += (named.isEmpty() ? " (" : ", ") + QByteArray(name) + "=" + qgetenv(name);
    if (!named.isEmpty()) named += ")";
    std::fprintf(stderr,
                 "%s: the graphical display cannot be opened%s; start it from a desktop session\n",
                 Command.constData(), named.constData());
    std::fflush(stderr);
    // Leaves without running destructors or exit handlers, as the application object is only half
    // built.
    std::_Exit(1);
}

} // namespace

QString TDisplayCheck::Missing(const QString& command, const QString& platform,
                               const QString& display, const QString& waylandDisplay) {
    if (!platform.isEmpty() || !display.isEmpty() || !waylandDisplay.isEmpty()) return QString();
    return command + ": no graphical display found (DISPLAY/WAYLAND_DISPLAY not set); start it "
                     "from a desktop session";
}

QString TDisplayCheck::MissingHere(const QString& command, const QString& platformArgument) {
    // The argument wins over the environment variable, as it does in Qt.
    const QString platform =
        platformArgument.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : platformArgument;
    return Missing(command, platform, qEnvironmentVariable("DISPLAY"),
                   qEnvironmentVariable("WAYLAND_DISPLAY"));
}

void TDisplayCheck::Begin(const QString& command) {
    Command = command.toLocal8Bit();
    PreviousHandler = qInstallMessageHandler(OnMessage);
}

void TDisplayCheck::End() {
    qInstallMessageHandler(PreviousHandler);
    PreviousHandler = nullptr;
}
