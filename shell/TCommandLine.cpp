/*
 * Turns an argument list into a TCommandLine value and prints the reply it calls for. Parse lets
 * Qt's parser read the list, then returns a usage error, a help or version text, or a plain run
 * with its switches. Nothing is printed until Answer is called, which takes both the stream and
 * the exit status from Action.
 */
#include "TCommandLine.h"

#include <QCommandLineParser>

#include <cstdio>

namespace {

const QCommandLineOption HelpOption({"h", "help"}, "Shows this help and exits.");
const QCommandLineOption VersionOption("version", "Shows the version and exits.");
const QCommandLineOption
    WindowedOption("windowed", "Opens a normal window instead of covering the whole screen.");
const QCommandLineOption NoMusicOption("no-music", "Starts with the music off.");
const QString PlatformName = "platform";

// Declared so that the parser accepts the option with its value instead of reporting it as
// unknown.
QCommandLineOption PlatformOption() {
    QCommandLineOption o(PlatformName, "Qt's platform plug-in.", "name");
    o.setFlags(QCommandLineOption::HiddenFromHelp);
    return o;
}

QString HelpText(const QCommandLineParser& parser, const QString& command) {
    // The parser names the program by the application object's path, or by a placeholder
    // before there is one: the command's own name in both cases.
    QString text = parser.helpText();
    // Only the text before the first newline is replaced; the description and the option list
    // after it stay.
    text = "Usage: " + command + " [options]" + text.mid(text.indexOf('\n'));
    text += "\nSettings are read from ~/.config/vivido-tangram/settings.ini, then from\n"
            "/etc/xdg/vivido-tangram/settings.ini; the manual page " +
            command + "(6) lists them.\n";
    return text;
}

TCommandLine Error(const QString& command, const QString& why) {
    TCommandLine line;
    line.Action = TCommandLine::TAction::UsageError;
    line.Text = command + ": " + why + "\n" + TCommandLine::Usage(command) + "Try '" + command +
                " --help' for more information.\n";
    return line;
}

} // namespace

QString TCommandLine::Usage(const QString& command) {
    return "Usage: " + command + " [--help] [--version] [--windowed] [--no-music]\n";
}

TCommandLine TCommandLine::Parse(const QStringList& arguments, const QString& command,
                                 const QString& about, const QString& version) {
    QCommandLineParser parser;
    parser.setApplicationDescription(about);
    // Without this mode -help would be read as the four short options h, e, l and p.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({HelpOption, VersionOption, WindowedOption, NoMusicOption, PlatformOption()});
    if (!parser.parse(arguments)) {
        QString why = parser.errorText();
        // The reason lands in the middle of a line: "Unknown option 'x'." becomes "unknown option
        // 'x'" after the command's name and a colon.
        if (why.endsWith('.')) why.chop(1);
        return Error(command, why.left(1).toLower() + why.mid(1));
    }
    if (!parser.positionalArguments().isEmpty())
        return Error(command, "unexpected argument '" + parser.positionalArguments().first() + "'");
    TCommandLine line;
    // Errors were returned above, so --help beside a stray argument is still a usage error. With
    // both --help and --version, help wins.
    if (parser.isSet(HelpOption)) {
        line.Action = TAction::Help;
        line.Text = HelpText(parser, command);
    } else if (parser.isSet(VersionOption)) {
        line.Action = TAction::Version;
        line.Text = command + " " + version + "\n";
    }
    line.Windowed = parser.isSet(WindowedOption);
    line.NoMusic = parser.isSet(NoMusicOption);
    // Empty when the option was not given, which TDisplayCheck::MissingHere takes as a sign to ask
    // the environment.
    line.Platform = parser.value(PlatformName);
    return line;
}

int TCommandLine::Answer() const {
    const bool error = Action == TAction::UsageError;
    std::fputs(Text.toLocal8Bit().constData(), error ? stderr : stdout);
    std::fflush(error ? stderr : stdout);
    return error ? 2 : 0;
}
