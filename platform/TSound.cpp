/*
 * Plays one music stream and overlapping effects through SDL_mixer from a single shared instance.
 * IsOpen opens the device on demand, and playing, preloading and waking go through it. Effects
 * stay decoded in FEffects, while music is read from the bytes in FMusicData as it plays, so those
 * must outlive the stream. Sleep gives up the device but keeps the music's data and position, from
 * which Wake starts it again.
 */
#include "TSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace {

// Music coming back from sleep rises over this long instead of starting with a click.
constexpr int WakeFadeMs = 300;

} // namespace

TSound& TSound::Instance() {
    static TSound sound;
    return sound;
}

TSound::~TSound() {
    Close();
}

bool TSound::IsOpen() {
    if (FAsleep) return false;
    if (FTried) return FOpen;
    // Set before the attempt, so a device that fails to open is not tried again on each call;
    // Close and Sleep reset it.
    FTried = true;
    // SDL would catch SIGTERM and SIGINT for an event queue nobody reads, and the program
    // would no longer end when its session does.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(Rate, AUDIO_S16SYS, OutputChannels, BufferFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    FChannels = Mix_AllocateChannels(Channels);
    FOpen = true;
    ForgetOtherFormats();
    ApplyVolume();
    return true;
}

// Effects are kept converted for the device; one opened again in another format
// (another device) decodes them afresh.
void TSound::ForgetOtherFormats() {
    int format[3] = {};
    Uint16 f = 0;
    Mix_QuerySpec(&format[0], &f, &format[2]);
    format[1] = f;
    if (std::equal(format, format + 3, FFormat)) return;
    // A zero rate means no device was opened before, so there are no chunks to drop. Otherwise the
    // chunks go but the entries stay, and ChunkOf decodes each again when it is next asked for.
    if (FFormat[0] != 0)
        for (TEffect& e : FEffects)
            if (e.Chunk) Mix_FreeChunk(e.Chunk), e.Chunk = nullptr;
    std::copy(format, format + 3, FFormat);
}

void TSound::Close() {
    FreeMusic();
    if (FOpen) Mix_HaltChannel(-1);
    for (TEffect& e : FEffects)
        if (e.Chunk) Mix_FreeChunk(e.Chunk);
    FEffects.clear();
    if (FOpen) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    FOpen = FTried = FAsleep = FWasOpen = false;
}

void TSound::SetRecorder(std::function<void(const QString&)> recorder) {
    FRecorder = std::move(recorder);
}

void TSound::Record(const QString& event) {
    if (FRecorder) FRecorder(event);
}

void TSound::FreeMusic() {
    if (FMusic) {
        Mix_HaltMusic();
        Mix_FreeMusic(FMusic);
        FMusic = nullptr;
    }
    // Cleared after the stream is freed, since the stream reads from these bytes without a copy of
    // its own.
    FMusicData.clear();
    FMusicStarted = false;
}

void TSound::PlayMusic(const QByteArray& data, int loops, const QString& key) {
    Record(QStringLiteral("music:") + (key.isEmpty() ? QString::number(data.size()) : key));
    FreeMusic();
    // Set even when no device opens, because MusicPlaying then answers from this flag.
    FMusicStarted = true;
    FMusicLoops = std::max(1, loops);
    FMusicPosition = 0;
    if (FAsleep) FMusicData = data; // it starts on waking
    if (!IsOpen() || data.isEmpty()) return;
    FMusicData = data;
    StartMusic(0, 0);
}

// A decoder that cannot seek plays the music from its start.
void TSound::StartMusic(double position, int fadeMs) {
    // The mixer takes over the reader and closes it (the argument 1). If loading fails, or playing
    // fails from the start as well, FreeMusic also clears the started flag and the data.
    SDL_RWops* rw = SDL_RWFromConstMem(FMusicData.constData(), int(FMusicData.size()));
    FMusic = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (!FMusic) return FreeMusic();
    if (Mix_FadeInMusicPos(FMusic, FMusicLoops, fadeMs, position) == 0) return;
    if (position <= 0 || Mix_FadeInMusicPos(FMusic, FMusicLoops, fadeMs, 0) != 0) FreeMusic();
}

void TSound::Sleep() {
    if (FAsleep) return;
    Record(QStringLiteral("sleep"));
    FWasOpen = FOpen;
    if (FOpen) {
        // The mixer is asked, as music that has played to its end must not start again on waking.
        // Flag and position have to be read before the stream is freed below.
        FMusicStarted = FMusic && Mix_PlayingMusic();
        FMusicPosition = FMusicStarted ? std::max(0.0, Mix_GetMusicPosition(FMusic)) : 0;
        if (FMusic) Mix_HaltMusic(), Mix_FreeMusic(FMusic), FMusic = nullptr;
        if (!FMusicStarted) FMusicData.clear();
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        FOpen = false;
    }
    // Lets the next IsOpen after waking try the device again, even if an earlier attempt failed.
    FTried = false;
    FAsleep = true;
}

void TSound::Wake() {
    if (!FAsleep) return;
    Record(QStringLiteral("wake"));
    FAsleep = false;
    // Must come before IsOpen, which applies this volume to the device it opens; FAsleep must be
    // cleared first too, or IsOpen would refuse.
    FVolume = 1;
    const bool music = FMusicStarted && !FMusicData.isEmpty();
    if ((!FWasOpen && !music) || !IsOpen()) return;
    if (music) StartMusic(FMusicPosition, WakeFadeMs);
}

double TSound::MusicPosition() {
    if (FAsleep || !FOpen || !FMusic) return FAsleep ? FMusicPosition : 0;
    return std::max(0.0, Mix_GetMusicPosition(FMusic));
}

void TSound::SetMusicVolume(double volume) {
    volume = std::clamp(volume, 0.0, 1.0);
    if (volume == FVolume) return;
    FVolume = volume;
    ApplyVolume();
}

void TSound::ApplyVolume() {
    // Scales to the mixer's range of 0 to 128: 0.5 gives 64. With the device closed the value just
    // stays in FVolume until IsOpen applies it.
    if (FOpen) Mix_VolumeMusic(int(std::lround(FVolume * MIX_MAX_VOLUME)));
}

void TSound::StopMusic() {
    Record(QStringLiteral("stop"));
    FreeMusic();
}

bool TSound::MusicPlaying() {
    if (!IsOpen()) return FMusicStarted;
    return FMusic && Mix_PlayingMusic();
}

int TSound::PlayEffect(const QString& key, const QByteArray& data, int loops) {
    Record(QStringLiteral("effect:") + key);
    Mix_Chunk* chunk = ChunkOf(key, data);
    if (!chunk) return -1;
    // The mixer counts repeats after the first play, so loops 3 is passed as 2, and 0 or less
    // still plays once.
    int channel = Mix_PlayChannel(-1, chunk, std::max(1, loops) - 1);
    if (channel < 0) {
        // All channels are busy, so their number doubles, 16 to 32 the first time, and the play is
        // tried once more.
        FChannels = Mix_AllocateChannels(FChannels * 2);
        channel = Mix_PlayChannel(-1, chunk, std::max(1, loops) - 1);
    }
    return channel;
}

void TSound::Preload(const QString& key, const QByteArray& data) {
    ChunkOf(key, data);
}

// The effect decoded for the device, kept by key; decoded again when the data changes.
Mix_Chunk* TSound::ChunkOf(const QString& key, const QByteArray& data) {
    if (!IsOpen() || data.isEmpty()) return nullptr;
    TEffect& e = FEffects[key];
    // Compares buffer addresses, not contents: a shared copy of the same array matches at no cost,
    // while equal bytes in another buffer are decoded again. An effect that failed to decode has
    // no chunk and is tried again on the next call.
    if (!e.Chunk || e.Data.constData() != data.constData()) {
        if (e.Chunk) {
            // Channels still playing the old chunk are stopped before its samples are freed.
            for (int c = 0; c < FChannels; ++c)
                if (Mix_GetChunk(c) == e.Chunk) Mix_HaltChannel(c);
            Mix_FreeChunk(e.Chunk);
        }
        e.Data = data;
        SDL_RWops* rw = SDL_RWFromConstMem(e.Data.constData(), int(e.Data.size()));
        e.Chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    }
    return e.Chunk;
}

void TSound::StopEffects() {
    Record(QStringLiteral("stopEffects"));
    if (FOpen) Mix_HaltChannel(-1);
}
