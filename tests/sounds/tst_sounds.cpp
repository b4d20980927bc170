/*
 * Checks the sound files by two independent routes: their headers, through ReadMp3Info, and what
 * SDL_mixer makes of them. One audio device is opened for the whole run because the mixer needs it
 * to load anything. PlayTwice replaces that device with one that writes to a file and then opens
 * an ordinary one again, so the tests after it still find a mixer. The expected rates and lengths
 * stand in the data tables, with lengths in samples of a single pass at the file's own rate.
 */
#include "Mp3Info.h"
#include "TResourceStream.h"
#include "TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

// The committed sounds in the forms the panels and the platform play them in: mono
// MP3 at the stated rates and lengths (as a gapless decoder and SDL_mixer see them),
// and the message beep as a short, audible mono WAV resource.
class TstSounds : public QObject {
    Q_OBJECT
    bool FAudio = false;

    // A file that cannot be opened gives an empty array, which the callers have to notice
    // themselves.
    static QByteArray ReadSource(const QString& path) {
        QFile f(QStringLiteral(VT_SOURCE_ROOT "/") + path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase() {
        // The mixer is opened only if SDL started, and FAudio remembers whether there is a device
        // for cleanupTestCase to close.
        FAudio = SDL_Init(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
        QVERIFY2(FAudio, SDL_GetError());
    }

    void cleanupTestCase() {
        if (FAudio) Mix_CloseAudio();
        SDL_Quit();
    }

    // The mixer plays a music twice into a file, at the music's own rate so that no
    // resampling blurs the comparison; returns the samples written.
    static std::vector<qint16> PlayTwice(const QByteArray& file, int rate, const QString& out) {
        // SDL reads the driver's name when its audio part starts, so mixer and audio are shut down
        // before the variables change. QTest does not run this slot as a test, since it takes
        // arguments.
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", out.toLocal8Bit());
        qputenv("SDL_DISKAUDIODELAY", "0"); // as fast as it can, not in real time
        std::vector<qint16> samples;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudio(rate, AUDIO_S16LSB, 1, 1024) == 0) {
            // The memory is not copied: `file` must outlive the music. The closing 1 hands the
            // SDL_RWops to the mixer to free.
            Mix_Music* music =
                Mix_LoadMUS_RW(SDL_RWFromConstMem(file.constData(), int(file.size())), 1);
            // The wait gives up after 12,000 sleeps of 5 ms, at least a minute. Output cut short
            // that way fails the caller's length check.
            if (music && Mix_PlayMusic(music, 2) == 0)
                for (int waited = 0; Mix_PlayingMusic() && waited < 60000; waited += 5)
                    SDL_Delay(5);
            Mix_HaltMusic();
            Mix_FreeMusic(music);
            // Closing the device finishes the file, so this comes before the file is read below.
            Mix_CloseAudio();
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // The dummy driver needs no hardware, and the settings are those of initTestCase, so later
        // tests load their sounds as before.
        qputenv("SDL_AUDIODRIVER", "dummy");
        SDL_InitSubSystem(SDL_INIT_AUDIO);
        Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024);
        QFile f(out);
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray raw = f.readAll();
            // The output is mono with two bytes to a sample. If the file could not be opened, the
            // vector stays empty and the caller reports that nothing was played.
            samples.resize(raw.size() / 2);
            memcpy(samples.data(), raw.constData(), samples.size() * 2);
        }
        return samples;
    }

    void musicLoopsSeamlessly_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("samples");
        QTest::newRow("vivido music") << "panels/vivido/sounds/music.mp3" << 993024;
        QTest::newRow("tangram music") << "panels/tangram/sounds/music.mp3" << 937728;
    }

    // Played as the panels play it, repeated, the loop's second pass repeats the first
    // sample for sample (no gap, no overlap), and its seam moves no more sharply than
    // the music does elsewhere.
    void musicLoopsSeamlessly() {
        QFETCH(QString, path);
        QFETCH(int, samples);
        QTemporaryDir dir;
        const std::vector<qint16> out = PlayTwice(ReadSource(path), 22050, dir.filePath("out.raw"));
        // The device may write silence before the music begins, so the first sample that is not
        // zero marks the start of the first pass.
        const auto first = std::find_if(out.begin(), out.end(), [](qint16 v) { return v != 0; });
        QVERIFY2(first != out.end(), "nothing was played");
        const qsizetype start = first - out.begin(), n = samples;
        // This also keeps the indexing below within the vector, as the second pass is read up to
        // start + 2 * n - 1.
        QVERIFY2(qsizetype(out.size()) >= start + 2 * n, qPrintable(QString::number(out.size())));
        int worst = 0;
        for (qsizetype i = 0; i < n; ++i)
            worst = std::max(worst, std::abs(out[start + n + i] - out[start + i]));
        QVERIFY2(worst <= 2, qPrintable(QString("passes differ by %1").arg(worst)));
        // After two passes nothing but silence may follow; a tail or a third pass would show here.
        for (qsizetype i = start + 2 * n; i < qsizetype(out.size()); ++i)
            QCOMPARE(out[i], qint16(0));

        std::vector<int> bend(n);
        auto at = [&](qsizetype i) { return int(out[start + i]); };
        // The bend is how far three neighbouring samples are from a straight line: 10, 20, 30
        // gives 0, while 10, 20, 10 gives 20. A click at the seam would stand out as a large one.
        for (qsizetype i = 2; i < n + 2; ++i)
            bend[i - 2] = std::abs(at(i) - 2 * at(i - 1) + at(i - 2));
        int seam = 0;
        // 44 samples on either side of the seam are 2 ms each at 22,050 Hz.
        for (qsizetype i = n - 44; i < n + 44; ++i)
            seam = std::max(seam, std::abs(at(i) - 2 * at(i - 1) + at(i - 2)));
        // Puts the value that belongs at this rank in its place without sorting the rest. For n =
        // 993024 the rank is 992030, which leaves 993 values ranked above it, so the seam is held
        // against the music's sharpest thousandth.
        std::nth_element(bend.begin(), bend.begin() + n * 999 / 1000, bend.end());
        QVERIFY2(seam <= bend[n * 999 / 1000], qPrintable(QString("seam %1").arg(seam)));
    }

    void mp3Form_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("samples");
        QTest::newRow("vivido music") << "panels/vivido/sounds/music.mp3" << 22050 << 993024;
        QTest::newRow("vivido arrow click") << "panels/vivido/sounds/click.mp3" << 11025 << 2152;
        QTest::newRow("vivido done") << "panels/vivido/sounds/done.mp3" << 22050 << 13248;
        QTest::newRow("vivido oops") << "panels/vivido/sounds/oops.mp3" << 22050 << 13248;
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
        // A file that has lost or gained frames since it was encoded fails here, and so does one
        // without a count, as -1 matches no number of frames.
        QCOMPARE(info.TaggedFrames, info.AudioFrames);
        // 2 ms in samples: 22.05 at 11,025 Hz, 44.1 at 22,050 Hz and 88.2 at 44,100 Hz.
        const double toleranceSamples = 0.002 * rate;
        QVERIFY2(std::abs(info.GaplessSamples() - samples) <= toleranceSamples,
                 qPrintable(QString("%1 samples").arg(info.GaplessSamples())));

        SDL_RWops* rw = SDL_RWFromConstMem(file.constData(), int(file.size()));
        Mix_Music* music = Mix_LoadMUS_RW(rw, 1);
        QVERIFY2(music, Mix_GetError());
        // Both values are taken before the music is freed, and checked after it, because a failing
        // check returns at once and would leave the music loaded.
        const double seconds = Mix_MusicDuration(music);
        const Mix_MusicType type = Mix_GetMusicType(music);
        Mix_FreeMusic(music);
        QCOMPARE(type, MUS_MP3);
        QVERIFY2(std::abs(seconds - double(samples) / rate) <= 0.002,
                 qPrintable(QString::number(seconds)));
    }

    void messageBeep() {
        const QByteArray wav = TResourceStream("MESSAGEBEEP", "SOUND").Data();
        // More than 44 bytes means that the fixed header offsets read below, up to byte 43, lie
        // inside the data.
        QVERIFY(wav.size() > 44);
        const auto* d = reinterpret_cast<const uchar*>(wav.constData());
        QVERIFY(wav.startsWith("RIFF") && wav.mid(8, 8) == "WAVEfmt ");
        QCOMPARE(qFromLittleEndian<quint16>(d + 20), quint16(1)); // PCM
        QCOMPARE(qFromLittleEndian<quint16>(d + 22), quint16(1)); // mono
        QCOMPARE(qFromLittleEndian<quint32>(d + 24), quint32(22050));
        QCOMPARE(qFromLittleEndian<quint16>(d + 34), quint16(16));
        QCOMPARE(wav.mid(36, 4), QByteArray("data"));
        const quint32 bytes = qFromLittleEndian<quint32>(d + 40);
        // The samples must fill the file exactly, which also keeps the peak loop within it.
        QCOMPARE(qsizetype(44 + bytes), wav.size());
        const double seconds = bytes / 2 / 22050.0;
        QVERIFY2(seconds >= 0.15 && seconds <= 0.4, qPrintable(QString::number(seconds)));
        int peak = 0;
        for (quint32 i = 0; i < bytes / 2; ++i)
            peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(d + 44 + 2 * i))));
        // Audible, yet soft: between -30 and -3 dB of full scale.
        QVERIFY2(peak > 1036 && peak < 23197, qPrintable(QString::number(peak)));

        // The mixer converts the sound to the open device's format while loading, so alen counts
        // converted bytes and need not equal `bytes`.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.constData(), int(wav.size())), 1);
        QVERIFY2(chunk, Mix_GetError());
        QVERIFY(chunk->alen > 0);
        Mix_FreeChunk(chunk);
    }
};

PLATFORM_TEST_MAIN(TstSounds)
#include "tst_sounds.moc"
