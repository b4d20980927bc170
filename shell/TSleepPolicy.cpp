/*
 * Answers whether to sleep and how loud the music is from stored exposure, focus and last input
 * time. The setters record facts and the queries derive everything from them and `now`, so all
 * times must come from one clock.
 */
#include "TSleepPolicy.h"

TSleepPolicy::TSleepPolicy(int idleTimeoutSeconds, bool sleepWhenInactive, qint64 now)
    : FTimeoutMs(qint64(qMax(0, idleTimeoutSeconds)) * 1000), FSleepWhenInactive(sleepWhenInactive),
      FLastInput(now) {}

void TSleepPolicy::SetExposed(bool exposed, qint64 now) {
    if (exposed && !FExposed) FLastInput = now;
    FExposed = exposed;
}

void TSleepPolicy::SetActive(bool active, qint64 now) {
    if (active && !FActive) FLastInput = now;
    // Set only on losing a focus once held, and a repeated "not active" does not set it again
    // after Input() cleared it.
    FInactive = !active && (FActive || FInactive);
    FActive = active;
}

void TSleepPolicy::Input(qint64 now) {
    FLastInput = now;
    FInactive = false;
}

bool TSleepPolicy::Hidden() const {
    return !FExposed || (FSleepWhenInactive && FInactive);
}

bool TSleepPolicy::Idle(qint64 now) const {
    return FTimeoutMs > 0 && now >= IdleFrom();
}

TSleepPolicy::TMusic TSleepPolicy::Music(qint64 now) const {
    if (Hidden()) return TMusic::Paused;
    if (!Idle(now)) return TMusic::Playing;
    return now < IdleFrom() + FadeMs ? TMusic::Fading : TMusic::Paused;
}

double TSleepPolicy::MusicVolume(qint64 now) const {
    switch (Music(now)) {
    case TMusic::Playing:
        return 1;
    case TMusic::Fading:
        // With input at 0 and a 300 s timeout: 301000 gives 0.5.
        return 1 - double(now - IdleFrom()) / FadeMs;
    default:
        return 0;
    }
}

qint64 TSleepPolicy::NextChange(qint64 now) const {
    if (Hidden() || FTimeoutMs == 0) return -1;
    if (!Idle(now)) return IdleFrom();
    return Music(now) == TMusic::Fading ? IdleFrom() + FadeMs : -1;
}
