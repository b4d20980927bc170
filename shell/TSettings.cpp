/*
 * Turns an INI file into a TSettings value and keeps the one copy that callers share. Read starts
 * from the struct's defaults, and each typed reader overwrites its field only when the key is
 * present and its text is valid, so a bad entry costs a warning and nothing more. Load chooses the
 * file and hands it to Read. Current calls Load the first time and keeps the result in Slot, so a
 * SetCurrent made before that spares the file from being read for it.
 */
#include "TSettings.h"

#include <QSettings>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace {

void Warn(QSettings& source, const QString& key, const QString& why) {
    std::fprintf(stderr, "settings: %s: %s: %s; ignored\n", qPrintable(source.fileName()),
                 qPrintable(key), qPrintable(why));
}

// Case and surrounding blanks don't matter: " ON " gives true. Empty or other text gives nullopt
// rather than false, so that ReadBool can tell a bad value from a real "no" and leave the default
// alone.
std::optional<bool> ParseBool(const QString& text) {
    const QString t = text.trimmed().toLower();
    if (t == "true" || t == "yes" || t == "on" || t == "1") return true;
    if (t == "false" || t == "no" || t == "off" || t == "0") return false;
    return std::nullopt;
}

void ReadBool(QSettings& source, const QString& key, bool& into) {
    if (!source.contains(key)) return;
    const QVariant v = source.value(key);
    if (const auto b = ParseBool(v.toString()))
        into = *b;
    else
        Warn(source, key, "\"" + v.toString() + "\" is not true or false");
}

// toInt clears ok for empty, fractional or overflowing text, so "1.5" and "5m" leave the default
// just as -1 does, while 0 passes.
void ReadSeconds(QSettings& source, const QString& key, int& into) {
    if (!source.contains(key)) return;
    const QString text = source.value(key).toString().trimmed();
    bool ok = false;
    const int n = text.toInt(&ok);
    // A day is far beyond any use and keeps milliseconds inside an int.
    if (ok && n >= 0 && n <= 86400)
        into = n;
    else
        Warn(source, key, "\"" + text + "\" is not a number of seconds from 0 to 86400");
}

// Only the leading slash is tested, not whether the folder exists. "~/Pictures" is refused, since
// nothing here expands the tilde.
void ReadFolder(QSettings& source, const QString& key, QString& into) {
    if (!source.contains(key)) return;
    const QString text = source.value(key).toString();
    if (text.isEmpty() || !text.startsWith('/'))
        Warn(source, key, "\"" + text + "\" is not an absolute folder");
    else
        into = text;
}

// QSettings reads the [General] section as keys with no group.
const QStringList& KnownKeys() {
    // Entries must be lower case, because Read lowers a key before looking it up here. A key that
    // Read handles but this list lacks would be applied and still reported as unknown.
    static const QStringList keys{"music",
                                  "exit",
                                  "idle-timeout",
                                  "sleep-when-inactive",
                                  "vivido/save",
                                  "vivido/print",
                                  "vivido/pictures-folder",
                                  "tangram/record-stars",
                                  "tangram/forgiving-drop"};
    return keys;
}

std::optional<TSettings>& Slot() {
    static std::optional<TSettings> current;
    return current;
}

} // namespace

TSettings TSettings::Read(QSettings& source) {
    TSettings s;
    for (const QString& key : source.allKeys())
        if (!KnownKeys().contains(key.toLower())) Warn(source, key, "unknown key");
    ReadBool(source, "music", s.Music);
    ReadBool(source, "exit", s.ShowExit);
    ReadSeconds(source, "idle-timeout", s.IdleTimeoutSeconds);
    ReadBool(source, "sleep-when-inactive", s.SleepWhenInactive);
    ReadBool(source, "vivido/save", s.ShowSave);
    ReadBool(source, "vivido/print", s.ShowPrint);
    ReadFolder(source, "vivido/pictures-folder", s.PicturesFolder);
    ReadBool(source, "tangram/record-stars", s.RecordStars);
    ReadBool(source, "tangram/forgiving-drop", s.ForgivingDrop);
    return s;
}

TSettings TSettings::Load() {
    QSettings source(QSettings::IniFormat, QSettings::UserScope, "vivido-tangram", "settings");
    if (source.status() == QSettings::FormatError)
        std::fprintf(stderr, "settings: %s cannot be read; the defaults are used\n",
                     qPrintable(source.fileName()));
    return Read(source);
}

const TSettings& TSettings::Current() {
    if (!Slot()) Slot() = Load();
    return *Slot();
}

void TSettings::SetCurrent(const TSettings& settings) {
    // Once a value is held, this assigns into it, so references handed out earlier by Current()
    // show the new settings.
    Slot() = settings;
}
