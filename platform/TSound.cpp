#include "TSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

TSound& TSound::Instance() {
    static TSound sound;
    return sound;
}

TSound::~TSound() {
    Close();
}

bool TSound::IsOpen() {
    if (FTried) return FOpen;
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
    return true;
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
    FOpen = FTried = false;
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
    FMusicData.clear();
    FMusicStarted = false;
}

void TSound::PlayMusic(const QByteArray& data, int loops, const QString& key) {
    Record(QStringLiteral("music:") + (key.isEmpty() ? QString::number(data.size()) : key));
    FreeMusic();
    FMusicStarted = true;
    if (!IsOpen() || data.isEmpty()) return;
    FMusicData = data;
    SDL_RWops* rw = SDL_RWFromConstMem(FMusicData.constData(), int(FMusicData.size()));
    FMusic = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (!FMusic || Mix_PlayMusic(FMusic, std::max(1, loops)) != 0) FreeMusic();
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
    if (!IsOpen() || data.isEmpty()) return -1;
    TEffect& e = FEffects[key];
    if (!e.Chunk || e.Data.constData() != data.constData()) {
        if (e.Chunk) {
            for (int c = 0; c < FChannels; ++c)
                if (Mix_GetChunk(c) == e.Chunk) Mix_HaltChannel(c);
            Mix_FreeChunk(e.Chunk);
        }
        e.Data = data;
        SDL_RWops* rw = SDL_RWFromConstMem(e.Data.constData(), int(e.Data.size()));
        e.Chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    }
    if (!e.Chunk) return -1;
    int channel = Mix_PlayChannel(-1, e.Chunk, std::max(1, loops) - 1);
    if (channel < 0) {
        FChannels = Mix_AllocateChannels(FChannels * 2);
        channel = Mix_PlayChannel(-1, e.Chunk, std::max(1, loops) - 1);
    }
    return channel;
}

void TSound::StopEffects() {
    Record(QStringLiteral("stopEffects"));
    if (FOpen) Mix_HaltChannel(-1);
}
