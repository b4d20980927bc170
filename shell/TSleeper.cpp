/*
 * Feeds window, application and input events to a TSleepPolicy and carries out its answers on the
 * watched movies and the sound. Events arrive through eventFilter and are reported to the policy;
 * Apply then passes a changed answer to the movies, adjusts the music and sets FDue for the
 * policy's next change. Both timers come back to Apply through Check, so a timeout or a fade step
 * needs no event.
 */
#include "TSleeper.h"

#include "TShockwaveFlash.h"
#include "TSound.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <climits>

namespace {

// The 2000 ms fade thus takes about 20 steps of 0.05 in volume.
constexpr int FadeStepMs = 100;

// The lambda shares ownership of the timer, which therefore outlives this function.
TSleeper::TClock MonotonicClock() {
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer] { return timer->elapsed(); };
}

bool IsInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

} // namespace

// FPolicy's initialiser calls FClock, so the class must declare FClock before FPolicy: members are
// built in declaration order.
TSleeper::TSleeper(QWidget* window, const TSettings& settings, TClock clock)
    : QObject(window), FWindow(window), FClock(clock ? std::move(clock) : MonotonicClock()),
      FPolicy(settings.IdleTimeoutSeconds, settings.SleepWhenInactive, FClock()) {
    FDue.setSingleShot(true);
    FDue.setTimerType(Qt::CoarseTimer);
    connect(&FDue, &QTimer::timeout, this, &TSleeper::Check);
    FFade.setInterval(FadeStepMs);
    connect(&FFade, &QTimer::timeout, this, &TSleeper::Check);
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        app->installEventFilter(this);
        FPolicy.SetActive(app->applicationState() == Qt::ApplicationActive, FClock());
        connect(app, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    FPolicy.SetActive(state == Qt::ApplicationActive, FClock());
                    Apply();
                });
    }
    // The policy starts out as not exposed; without this report, a sleeper made for a window
    // already in view would begin asleep.
    FPolicy.SetExposed(Exposed(), FClock());
    Apply();
}

// A window closed while asleep leaves the sound as it found it.
TSleeper::~TSleeper() {
    if (FMusic == TSleepPolicy::TMusic::Paused) TSound::Instance().Wake();
    TSound::Instance().SetMusicVolume(1);
}

void TSleeper::Watch(TShockwaveFlash* movie) {
    FMovies << movie;
    // Apply tells the movies only when the answer changes, so one added during sleep has to be
    // stopped here.
    movie->SetAsleep(FAsleep);
}

void TSleeper::Check() {
    Apply();
}

// A widget has no window handle until its native window is created; until then it counts as not
// exposed.
bool TSleeper::Exposed() const {
    const QWindow* w = FWindow->windowHandle();
    return FWindow->isVisible() && !FWindow->isMinimized() && w && w->isExposed();
}

// Every input passes here: while awake it only notes the time. The timer waiting for
// the idle timeout is not moved; when it fires early it waits again for the rest.
void TSleeper::Input() {
    FPolicy.Input(FClock());
    if (FAsleep) Apply();
}

void TSleeper::Seen() {
    FPolicy.SetExposed(Exposed(), FClock());
    Apply();
}

void TSleeper::Apply() {
    const qint64 now = FClock();
    const bool asleep = FPolicy.Asleep(now);
    if (asleep != FAsleep) {
        FAsleep = asleep;
        for (const QPointer<TShockwaveFlash>& movie : std::as_const(FMovies))
            if (movie) movie->SetAsleep(asleep);
    }
    ApplyMusic(now);
    // With a 300 s timeout armed at 0 and input at 200 s, FDue fires at 300 s, gets 500 s as the
    // next change and waits 200 s more.
    const qint64 next = FPolicy.NextChange(now);
    if (next < 0)
        FDue.stop();
    else
        FDue.start(int(std::clamp<qint64>(next - now, 0, INT_MAX)));
}

void TSleeper::ApplyMusic(qint64 now) {
    const TSleepPolicy::TMusic music = FPolicy.Music(now);
    TSound& sound = TSound::Instance();
    if (music == TSleepPolicy::TMusic::Paused) {
        FFade.stop();
        sound.Sleep();
    } else {
        // FMusic still holds the previous state here, which is why it is assigned last: Wake runs
        // on leaving Paused, not at every fade step.
        if (FMusic == TSleepPolicy::TMusic::Paused) sound.Wake();
        sound.SetMusicVolume(FPolicy.MusicVolume(now));
        if (music == TSleepPolicy::TMusic::Fading && !FFade.isActive())
            FFade.start();
        else if (music == TSleepPolicy::TMusic::Playing)
            FFade.stop();
    }
    FMusic = music;
}

bool TSleeper::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (IsInput(type))
        Input();
    else if (type == QEvent::Expose && watched->isWindowType() &&
             watched == FWindow->windowHandle())
        Seen();
    else if ((type == QEvent::Show || type == QEvent::Hide || type == QEvent::WindowStateChange) &&
             watched == FWindow)
        Seen();
    // False lets the event travel on; true would swallow it for the whole application.
    return false;
}
