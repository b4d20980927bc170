#pragma once

#include "TSettings.h"
#include "TSleepPolicy.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

class QWidget;
class TShockwaveFlash;

// Puts a window's movies and the music to sleep when nobody is looking or playing
// (TSleepPolicy says when) and wakes them. It watches the window's exposure and
// state, the application's state and, through an application-wide event filter,
// every input; the filter never takes an event, so the input that wakes the panels
// is delivered as usual. Asleep, nothing here wakes the program: one timer waits for
// the idle timeout, another steps the music's fade ten times a second while it lasts.
class TSleeper : public QObject {
public:
    using TClock = std::function<qint64()>;

    // No clock: the milliseconds since construction.
    TSleeper(QWidget* window, const TSettings& settings, TClock clock = {});
    ~TSleeper() override;

    void Watch(TShockwaveFlash* movie);
    // Applies what the policy says at the clock's time (what the timers do; tests call
    // it after stepping their clock).
    void Check();
    bool Asleep() const { return FAsleep; }
    TSleepPolicy::TMusic Music() const { return FMusic; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Input();
    void Seen();
    void Apply();
    void ApplyMusic(qint64 now);
    bool Exposed() const;

    QWidget* FWindow;
    TClock FClock;
    TSleepPolicy FPolicy;
    QList<QPointer<TShockwaveFlash>> FMovies;
    QTimer FDue;
    QTimer FFade;
    bool FAsleep = false;
    TSleepPolicy::TMusic FMusic = TSleepPolicy::TMusic::Playing;
};
