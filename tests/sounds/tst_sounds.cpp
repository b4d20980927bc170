#include "Mp3Info.h"
#include "TResourceStream.h"
#include "TestMain.h"

#include <QFile>
#include <QtEndian>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

// The committed sounds in the forms the panels and the platform play them in: mono
// MP3 at the stated rates and lengths (as a gapless decoder and SDL_mixer see them),
// and the message beep as a short, audible mono WAV resource.
class TstSounds : public QObject {
    Q_OBJECT
    bool FAudio = false;

    static QByteArray ReadSource(const QString& path) {
        QFile f(QStringLiteral(VT_SOURCE_ROOT "/") + path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase() {
        FAudio = SDL_Init(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
        QVERIFY2(FAudio, SDL_GetError());
    }

    void cleanupTestCase() {
        if (FAudio) Mix_CloseAudio();
        SDL_Quit();
    }

    void mp3Form_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("samples");
        QTest::newRow("vivido music") << "panels/vivido/sounds/music.mp3" << 22050 << 993024;
        QTest::newRow("vivido arrow click") << "panels/vivido/sounds/click.mp3" << 11025 << 2152;
        QTest::newRow("tangram music") << "panels/tangram/sounds/music.mp3" << 22050 << 937728;
        QTest::newRow("tangram arrow click") << "panels/tangram/sounds/click.mp3" << 11025 << 2152;
        QTest::newRow("tangram jingle") << "panels/tangram/sounds/jingle.mp3" << 44100 << 104192;
    }

    void mp3Form() {
        QFETCH(QString, path);
        QFETCH(int, rate);
        QFETCH(int, samples);
        const QByteArray file = ReadSource(path);
        QVERIFY2(!file.isEmpty(), qPrintable(path + " is missing"));
        const Mp3Info info = ReadMp3Info(file);
        QVERIFY2(info.Error.isEmpty(), qPrintable(info.Error));
        QCOMPARE(info.SampleRate, rate);
        QVERIFY(info.Mono);
        // Without the LAME tag a loop would gain a gap of a frame or more at its seam.
        QVERIFY(info.EncoderDelay >= 0);
        QCOMPARE(info.TaggedFrames, info.AudioFrames);
        const double toleranceSamples = 0.002 * rate;
        QVERIFY2(std::abs(info.GaplessSamples() - samples) <= toleranceSamples,
                 qPrintable(QString("%1 samples").arg(info.GaplessSamples())));

        SDL_RWops* rw = SDL_RWFromConstMem(file.constData(), int(file.size()));
        Mix_Music* music = Mix_LoadMUS_RW(rw, 1);
        QVERIFY2(music, Mix_GetError());
        const double seconds = Mix_MusicDuration(music);
        const Mix_MusicType type = Mix_GetMusicType(music);
        Mix_FreeMusic(music);
        QCOMPARE(type, MUS_MP3);
        QVERIFY2(std::abs(seconds - double(samples) / rate) <= 0.002,
                 qPrintable(QString::number(seconds)));
    }

    void messageBeep() {
        const QByteArray wav = TResourceStream("MESSAGEBEEP", "SOUND").Data();
        QVERIFY(wav.size() > 44);
        const auto* d = reinterpret_cast<const uchar*>(wav.constData());
        QVERIFY(wav.startsWith("RIFF") && wav.mid(8, 8) == "WAVEfmt ");
        QCOMPARE(qFromLittleEndian<quint16>(d + 20), quint16(1)); // PCM
        QCOMPARE(qFromLittleEndian<quint16>(d + 22), quint16(1)); // mono
        QCOMPARE(qFromLittleEndian<quint32>(d + 24), quint32(22050));
        QCOMPARE(qFromLittleEndian<quint16>(d + 34), quint16(16));
        QCOMPARE(wav.mid(36, 4), QByteArray("data"));
        const quint32 bytes = qFromLittleEndian<quint32>(d + 40);
        QCOMPARE(qsizetype(44 + bytes), wav.size());
        const double seconds = bytes / 2 / 22050.0;
        QVERIFY2(seconds >= 0.15 && seconds <= 0.4, qPrintable(QString::number(seconds)));
        int peak = 0;
        for (quint32 i = 0; i < bytes / 2; ++i)
            peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(d + 44 + 2 * i))));
        // Audible, yet soft: between -30 and -3 dB of full scale.
        QVERIFY2(peak > 1036 && peak < 23197, qPrintable(QString::number(peak)));

        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.constData(), int(wav.size())), 1);
        QVERIFY2(chunk, Mix_GetError());
        QVERIFY(chunk->alen > 0);
        Mix_FreeChunk(chunk);
    }
};

PLATFORM_TEST_MAIN(TstSounds)
#include "tst_sounds.moc"
