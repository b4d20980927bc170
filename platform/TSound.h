#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <functional>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

// The programs' sound: one music stream and overlapping effects, on SDL2_mixer.
// The audio device opens on first use; when none opens, every call still reaches
// the recorder and otherwise does nothing, so the programs go on silent.
class TSound {
public:
    static constexpr int Channels = 16;
    // The device plays the music's own format, mono 16-bit at 22,050 Hz, so the stream
    // that sounds all the time is decoded and copied, never resampled; effects in other
    // formats are converted once, when first loaded.
    static constexpr int Rate = 22050;
    static constexpr int OutputChannels = 1;
    static constexpr int BufferFrames = 2048;

    static TSound& Instance();
    ~TSound();

    bool IsOpen();
    // Replaces the current music; it plays `loops` times (32767 ≈ forever). The data
    // is kept for as long as the music plays. Data SDL cannot decode plays nothing.
    void PlayMusic(const QByteArray& data, int loops, const QString& key = QString());
    void StopMusic();
    // Whether music is sounding now. With no device: whether it was started and not stopped.
    bool MusicPlaying();
    // Plays on a free channel (more are added when all are busy); the decoded sound is
    // kept by key. Returns the channel, or -1 when nothing plays.
    int PlayEffect(const QString& key, const QByteArray& data, int loops = 1);
    // Decodes an effect ahead, so that its first play costs no more than the others.
    void Preload(const QString& key, const QByteArray& data);
    bool Decoded(const QString& key) const { return FEffects.value(key).Chunk != nullptr; }
    void StopEffects();
    // Closes the device and forgets every sound; the next call opens it again.
    void Close();

    // Asleep, the music stops where it is, effects stop and the device closes, so that
    // no audio thread wakes the program; meanwhile effects sound nothing and music
    // started waits. Awake again, the device opens (when it was open, or music waits)
    // and the music goes on from where it stopped, at full volume.
    void Sleep();
    void Wake();
    bool Asleep() const { return FAsleep; }
    // Where the music stands in seconds (asleep: where it stopped); 0 when not known.
    double MusicPosition();
    // The music's volume, 0..1 of full: a fade steps it down.
    void SetMusicVolume(double volume);
    double MusicVolume() const { return FVolume; }

    // Tests: receives "music:<key or size>", "stop", "effect:<key>", "stopEffects",
    // "sleep", "wake".
    void SetRecorder(std::function<void(const QString& event)> recorder);

private:
    TSound() = default;
    TSound(const TSound&) = delete;
    void Record(const QString& event);
    void FreeMusic();
    void StartMusic(double position, int fadeMs);
    void ApplyVolume();
    void ForgetOtherFormats();
    Mix_Chunk* ChunkOf(const QString& key, const QByteArray& data);

    struct TEffect {
        QByteArray Data;
        Mix_Chunk* Chunk = nullptr;
    };
    bool FTried = false;
    bool FOpen = false;
    bool FMusicStarted = false;
    bool FAsleep = false;
    bool FWasOpen = false;
    Mix_Music* FMusic = nullptr;
    QByteArray FMusicData;
    int FMusicLoops = 1;
    double FMusicPosition = 0;
    double FVolume = 1;
    int FFormat[3] = {}; // rate, format, channels of the device as opened
    QHash<QString, TEffect> FEffects;
    int FChannels = Channels;
    std::function<void(const QString&)> FRecorder;
};
