#include "TSound.h"
#include "TestMain.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstring>

namespace {

// A square wave as a 16-bit mono WAV at 22,050 Hz.
QByteArray Wave(int samples, int amplitude = 12000) {
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(22050) << quint32(44100) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples * 2);
    for (int i = 0; i < samples; ++i)
        out << qint16((i / 25) % 2 ? amplitude : -amplitude);
    return data;
}

// The loudest 16-bit sample in the bytes of the disk driver's file from `from` on.
int Loudest(const QString& path, qint64 from) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    f.seek(from);
    const QByteArray raw = f.readAll();
    int peak = 0;
    const auto* s = reinterpret_cast<const qint16*>(raw.constData());
    for (qsizetype i = 0; i < raw.size() / 2; ++i)
        peak = std::max(peak, std::abs(int(s[i])));
    return peak;
}

// The music a panel plays: what sleeps and wakes in the programs.
QByteArray PanelMusic() {
    QFile f(VT_SOURCE_ROOT "/panels/vivido/sounds/music.mp3");
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestSound : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    QString Disk;
    QStringList Events;

    qint64 DiskSize() const { return QFileInfo(Disk).size(); }

private slots:
    void initTestCase() {
        QVERIFY(Dir.isValid());
        Disk = Dir.filePath("out.raw");
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", Disk.toLocal8Bit());
        TSound::Instance().SetRecorder([this](const QString& e) { Events << e; });
    }
    void init() { Events.clear(); }
    void cleanupTestCase() {
        TSound::Instance().SetRecorder(nullptr);
        TSound::Instance().Close();
    }

    // Opening the sound must leave the ending signals to the program: a session that ends
    // sends them, and a program that ignored them would be killed only after a long wait.
    void endingSignalsStillEndTheProgram() {
        TSound::Instance().Close();
        // As in a program: the test runner's own handlers would make the sound leave them be.
        struct sigaction plain = {}, runner[2], after[2];
        plain.sa_handler = SIG_DFL;
        const int ending[2] = {SIGTERM, SIGINT};
        for (int i = 0; i < 2; ++i)
            QCOMPARE(sigaction(ending[i], &plain, &runner[i]), 0);
        const bool open = TSound::Instance().IsOpen();
        for (int i = 0; i < 2; ++i)
            QCOMPARE(sigaction(ending[i], &runner[i], &after[i]), 0);
        QVERIFY(open);
        for (int i = 0; i < 2; ++i)
            QVERIFY2(after[i].sa_handler == SIG_DFL, strsignal(ending[i]));
    }

    void effectSamplesReachTheDevice() {
        TSound& s = TSound::Instance();
        QVERIFY(s.IsOpen());
        QTest::qWait(150);
        const qint64 before = DiskSize();
        QCOMPARE(Loudest(Disk, 0), 0); // only silence so far
        QVERIFY(s.PlayEffect("beep", Wave(4410)) >= 0);
        QTRY_VERIFY_WITH_TIMEOUT(Loudest(Disk, before) > 8000, 3000);
    }

    void musicSamplesReachTheDeviceAndStop() {
        TSound& s = TSound::Instance();
        s.StopEffects();
        Events.clear();
        QTest::qWait(100);
        const qint64 before = DiskSize();
        s.PlayMusic(Wave(22050), 3, "tune");
        QVERIFY(s.MusicPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(Loudest(Disk, before) > 8000, 3000);
        s.StopMusic();
        QVERIFY(!s.MusicPlaying());
        QTest::qWait(150);
        const qint64 stopped = DiskSize();
        QTest::qWait(200);
        QVERIFY(DiskSize() > stopped); // the device runs on, silent
        QCOMPARE(Loudest(Disk, stopped), 0);
        QCOMPARE(Events, (QStringList{"music:tune", "stop"}));
    }

    void musicEndsAfterItsRepetitions() {
        TSound& s = TSound::Instance();
        s.PlayMusic(Wave(2205), 2); // 0.1 s, twice
        QVERIFY(s.MusicPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(!s.MusicPlaying(), 3000);
        QCOMPARE(Events, QStringList{QString("music:%1").arg(Wave(2205).size())});
    }

    void effectsOverlapOnFreeChannels() {
        TSound& s = TSound::Instance();
        const QByteArray a = Wave(22050), b = Wave(22050, 6000);
        QSet<int> channels;
        for (int i = 0; i < TSound::Channels + 4; ++i)
            channels << s.PlayEffect(i % 2 ? "a" : "b", i % 2 ? a : b);
        QVERIFY(!channels.contains(-1));
        QCOMPARE(channels.size(), TSound::Channels + 4); // more channels than at first
        s.StopEffects();
        QCOMPARE(Events.count("effect:a"), TSound::Channels / 2 + 2);
        QCOMPARE(Events.last(), QString("stopEffects"));
    }

    void undecodableDataPlaysNothing() {
        TSound& s = TSound::Instance();
        QCOMPARE(s.PlayEffect("junk", QByteArray("not a sound at all")), -1);
        QCOMPARE(s.PlayEffect("empty", QByteArray()), -1);
        s.PlayMusic(QByteArray(4000, '\x5a'), 1, "junk");
        QVERIFY(!s.MusicPlaying());
        QCOMPARE(Events, (QStringList{"effect:junk", "effect:empty", "music:junk"}));
    }

    // Asleep the device is closed, since its thread would wake the program ten times a
    // second, and the music keeps its place; awake it goes on from there, not from the start.
    void musicSleepsAndGoesOnWhereItStopped() {
        TSound& s = TSound::Instance();
        const QByteArray music = PanelMusic();
        QVERIFY(!music.isEmpty());
        s.PlayMusic(music, 1, "tune");
        QTRY_VERIFY_WITH_TIMEOUT(s.MusicPosition() > 0.3, 3000);
        s.Sleep();
        const double at = s.MusicPosition();
        QVERIFY(s.Asleep() && s.MusicPlaying() && at > 0.3);
        QVERIFY(!s.IsOpen());
        const qint64 closed = DiskSize();
        QCOMPARE(s.PlayEffect("beep", Wave(100)), -1);
        QTest::qWait(300);
        QCOMPARE(DiskSize(), closed);
        QCOMPARE(s.MusicPosition(), at);
        s.Wake();
        QVERIFY(!s.Asleep() && s.IsOpen() && s.MusicPlaying());
        QVERIFY2(s.MusicPosition() >= at && s.MusicPosition() < at + 0.25,
                 qPrintable(QString("slept at %1 s, woke at %2 s").arg(at).arg(s.MusicPosition())));
        QTRY_VERIFY_WITH_TIMEOUT(Loudest(Disk, 0) > 1000, 3000);
        s.StopMusic();
        QCOMPARE(Events, (QStringList{"music:tune", "sleep", "effect:beep", "wake", "stop"}));
    }

    // What the program asks while the sound sleeps is what it hears on waking.
    void musicStartedOrStoppedAsleepHasItsWayOnWaking() {
        TSound& s = TSound::Instance();
        s.Sleep();
        s.PlayMusic(Wave(22050 * 4), 1, "tune");
        QVERIFY(s.MusicPlaying() && !s.IsOpen());
        s.Wake();
        QVERIFY(s.IsOpen() && s.MusicPlaying());
        QVERIFY(s.MusicPosition() < 0.25); // from its start
        s.Sleep();
        s.StopMusic();
        s.Wake();
        QVERIFY(s.IsOpen() && !s.MusicPlaying());
    }

    // A fade steps the music's volume down to silence at the device; waking restores it.
    void musicVolumeReachesTheDevice() {
        TSound& s = TSound::Instance();
        s.PlayMusic(Wave(22050 * 4), 1, "tune");
        s.SetMusicVolume(0);
        QTest::qWait(200); // what was mixed before the change has been written
        const qint64 quiet = DiskSize();
        QTest::qWait(300);
        QVERIFY(DiskSize() > quiet);
        QCOMPARE(Loudest(Disk, quiet), 0);
        QVERIFY(s.MusicPlaying());
        s.Sleep();
        s.Wake();
        QCOMPARE(s.MusicVolume(), 1.0);
        QTRY_VERIFY_WITH_TIMEOUT(Loudest(Disk, 0) > 8000, 3000);
        s.StopMusic();
    }

    // Runs last: closes the device and asks for one that does not exist.
    void withoutADeviceEverythingIsSilent() {
        TSound& s = TSound::Instance();
        s.Close();
        qputenv("SDL_AUDIODRIVER", "no-such-driver");
        QVERIFY(!s.IsOpen());
        s.PlayMusic(Wave(100), 32767, "tune");
        QVERIFY(s.MusicPlaying()); // started as far as the programs can tell
        QCOMPARE(s.PlayEffect("beep", Wave(100)), -1);
        s.StopEffects();
        s.StopMusic();
        QVERIFY(!s.MusicPlaying());
        QCOMPARE(Events, (QStringList{"music:tune", "effect:beep", "stopEffects", "stop"}));
    }
};

PLATFORM_TEST_MAIN(TestSound)
#include "tst_sound.moc"
