#pragma once

#include <QtGlobal>

// When the panels sleep, as a plain function of what the window shell reports and of a
// clock in milliseconds that the caller keeps (tests step one of their own).
//
// Hidden means asleep: the window cannot be seen (not exposed: minimised, unmapped or
// fully covered), or another application became active while the inactive rule is on.
// The music pauses at once. Input reaching the window while another application is
// active shows that someone uses it after all and wakes it: where no window manager
// gives the focus back (a bare X server, a kiosk), it would otherwise never play again.
// Left alone means asleep: no input for the idle timeout (0: never). The music fades
// out over FadeMs, then pauses.
// Coming back into view, becoming active again and any input all start the idle time
// afresh, so whoever brought the window back finds it awake.
class TSleepPolicy {
public:
    enum class TMusic { Playing, Fading, Paused };
    static constexpr qint64 FadeMs = 2000;

    TSleepPolicy(int idleTimeoutSeconds, bool sleepWhenInactive, qint64 now);

    void SetExposed(bool exposed, qint64 now);
    void SetActive(bool active, qint64 now);
    void Input(qint64 now);

    bool Hidden() const;
    bool Idle(qint64 now) const;
    // The movie clocks stop and nothing is repainted.
    bool Asleep(qint64 now) const { return Hidden() || Idle(now); }
    TMusic Music(qint64 now) const;
    // 1 awake, falling evenly to 0 over the fade, 0 once paused.
    double MusicVolume(qint64 now) const;
    // The next moment at which the answers change without any call, or -1: the
    // caller needs no timer before it.
    qint64 NextChange(qint64 now) const;

private:
    qint64 IdleFrom() const { return FLastInput + FTimeoutMs; }

    qint64 FTimeoutMs;
    bool FSleepWhenInactive;
    bool FExposed = false;
    bool FActive = false;
    bool FInactive = false; // the focus went to another application, and no input since
    qint64 FLastInput;
};
