/*
 * Writes short INI texts to a temporary file, reads them back through QSettings and
 * TSettings::Read, and compares one field per row. Every field is turned into text, so a single
 * expected column serves flags, numbers and the folder alike. The last test reads a file that does
 * not exist and so pins down the defaults that the rows with bad values fall back to.
 */
#include "TSettings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The settings file: every key read, bad values and unknown keys ignored.
class TstSettings : public QObject {
    Q_OBJECT
private slots:
    void values_data();
    void values();
    void missingFileKeepsDefaults();
};

namespace {

// Each call overwrites settings.ini in the caller's directory, which must outlive the call.
TSettings ReadText(const QTemporaryDir& dir, const QByteArray& text) {
    const QString path = dir.filePath("settings.ini");
    QFile f(path);
    // QVERIFY returns without a value and cannot be used in a function that returns one, so a
    // failure here ends the run.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    f.write(text);
    // Closing flushes the text to disk before QSettings opens the same path on its own.
    f.close();
    QSettings source(path, QSettings::IniFormat);
    return TSettings::Read(source);
}

} // namespace

void TstSettings::values_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
    // QSettings reads keys of the [General] section without a group prefix, while those under
    // [vivido] and [tangram] belong to a group of that name.
    QTest::newRow("music off") << QByteArray("[General]\nmusic=false\n") << "music"
                               << "0";
    // A word that is neither true nor false leaves the default, which is on.
    QTest::newRow("music bad kept") << QByteArray("[General]\nmusic=maybe\n") << "music"
                                    << "1";
    QTest::newRow("exit hidden") << QByteArray("[General]\nexit=no\n") << "exit"
                                 << "0";
    QTest::newRow("idle 60") << QByteArray("[General]\nidle-timeout=60\n") << "idle"
                             << "60";
    // Zero is a valid value and is kept, unlike the negative number in the next row, which gives
    // the default of 300 seconds.
    QTest::newRow("idle never") << QByteArray("[General]\nidle-timeout=0\n") << "idle"
                                << "0";
    QTest::newRow("idle negative") << QByteArray("[General]\nidle-timeout=-5\n") << "idle"
                                   << "300";
    QTest::newRow("idle text") << QByteArray("[General]\nidle-timeout=soon\n") << "idle"
                               << "300";
    QTest::newRow("inactive") << QByteArray("[General]\nsleep-when-inactive=off\n") << "inactive"
                              << "0";
    QTest::newRow("save hidden") << QByteArray("[vivido]\nsave=false\n") << "save"
                                 << "0";
    QTest::newRow("print hidden") << QByteArray("[vivido]\nprint=0\n") << "print"
                                  << "0";
    QTest::newRow("folder") << QByteArray("[vivido]\npictures-folder=/srv/pictures\n") << "folder"
                            << "/srv/pictures";
    // A relative folder is refused and the setting stays empty, as it is by default.
    QTest::newRow("folder relative") << QByteArray("[vivido]\npictures-folder=pics\n") << "folder"
                                     << "";
    QTest::newRow("stars off") << QByteArray("[tangram]\nrecord-stars=false\n") << "stars"
                               << "0";
    QTest::newRow("drop exact") << QByteArray("[tangram]\nforgiving-drop=false\n") << "drop"
                                << "0";
    // The unknown key must not keep the valid key after it from being read.
    QTest::newRow("unknown key") << QByteArray("[General]\ncolour=red\nmusic=true\n") << "music"
                                 << "1";
    // Bytes that form no proper INI file must end in the defaults, not in a failure.
    QTest::newRow("not ini") << QByteArray("\x01\x02garbage=\n[[[") << "music"
                             << "1";
}

void TstSettings::values() {
    QFETCH(QByteArray, text);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const TSettings s = ReadText(dir, text);
    // QString::number turns a bool into "0" or "1", which is why the table spells flags that way.
    const QMap<QString, QString> fields{{"music", QString::number(s.Music)},
                                        {"exit", QString::number(s.ShowExit)},
                                        {"idle", QString::number(s.IdleTimeoutSeconds)},
                                        {"inactive", QString::number(s.SleepWhenInactive)},
                                        {"save", QString::number(s.ShowSave)},
                                        {"print", QString::number(s.ShowPrint)},
                                        {"folder", s.PicturesFolder},
                                        {"stars", QString::number(s.RecordStars)},
                                        {"drop", QString::number(s.ForgivingDrop)}};
    // A field name missing from the map yields an empty string, so the names in the table must
    // match the keys above exactly.
    QCOMPARE(fields.value(field), expected);
}

void TstSettings::missingFileKeepsDefaults() {
    QTemporaryDir dir;
    // A missing file is no error for QSettings; it simply holds no keys.
    QSettings source(dir.filePath("absent.ini"), QSettings::IniFormat);
    const TSettings s = TSettings::Read(source);
    QVERIFY(s.Music && s.ShowExit && s.ShowSave && s.ShowPrint && s.RecordStars && s.ForgivingDrop);
    QCOMPARE(s.IdleTimeoutSeconds, 300);
    QVERIFY(s.PicturesFolder.isEmpty());
}

// Creates a QCoreApplication and no GUI, so this test needs no display.
QTEST_GUILESS_MAIN(TstSettings)
#include "tst_settings.moc"
