#include "TShockwaveFlash.h"

#include "TMovieLoader.h"
#include "TMoviePlayer.h"
#include "TMovieRenderer.h"
#include "TMovieTuning.h"
#include "TScreenLayout.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// The frames of a duration of the tuning, at the rate of the movie `player` plays.
int Frames(const TMoviePlayer& player, int ms) {
    return int(TMovieTuning::Frames(ms, player.Document() ? player.Document()->Fps : 24));
}

void CollectPaths(const TMovieInstance& inst, const QString& path, QStringList& out) {
    for (const auto& c : inst.Children) {
        if (!c || c->Name.isEmpty()) continue;
        const QString p = path + u'.' + c->Name;
        out << p;
        CollectPaths(*c, p, out);
    }
}

} // namespace

// Every control counts its frames from one moment, so controls at the same rate wake
// up together: one wake-up and one repaint of the window serve them all.
const QElapsedTimer& TShockwaveFlash::Epoch() {
    static const QElapsedTimer epoch = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return epoch;
}

qint64 TShockwaveFlash::FramesSinceEpoch() const {
    return Epoch().elapsed() * FPlayer->Document()->Fps / 1000;
}

TShockwaveFlash::TShockwaveFlash(QWidget* parent)
    : QWidget(parent), FPlayer(std::make_unique<TMoviePlayer>()),
      FRenderer(std::make_unique<TMovieRenderer>()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    FClock.setTimerType(Qt::PreciseTimer);
    FClock.setSingleShot(true);
    connect(&FClock, &QTimer::timeout, this, &TShockwaveFlash::Tick);
}

TShockwaveFlash::~TShockwaveFlash() = default;

void TShockwaveFlash::SetMovie(const QString& path) {
    FMovie = path;
    FClock.stop();
    TMovieLoader loader;
    std::unique_ptr<TMovieDocument> doc = loader.Load(path);
    if (!doc) qWarning("Movie %s not shown: %s", qPrintable(path), qPrintable(loader.Error));
    FFault = doc ? loader.Faults.value(0)
                 : QStringLiteral("the movie %1 is refused: %2").arg(path, loader.Error);
    FPlayer->SetDocument(std::move(doc));
    FPrepared = false;
    FRenderer->SetDocument(FPlayer->Document());
    FRenderer->SetSize(DeviceSize());
    setAttribute(Qt::WA_OpaquePaintEvent, FRenderer->Opaque());
    update();
}

void TShockwaveFlash::Play() {
    if (!FPlayer->Document()) return;
    const bool first = !FPlayer->Started();
    FPlayer->Play();
    if (first && FClockRunning) FRenderer->Prefetch(1, Frames(*FPlayer, TMovieTuning::RehearseMs));
    StartClock();
    Changed();
}

void TShockwaveFlash::StartClock() {
    if (!Ticks() || !FPlayer->Started() || FClock.isActive()) return;
    FFramesDone = 0;
    FFirstFrame = FramesSinceEpoch();
    ScheduleTick();
}

// A wake-up at the time of the next frame that changes something; none while nothing moves.
void TShockwaveFlash::ScheduleTick() {
    if (!Ticks() || !FPlayer->Animating()) return;
    FQuiet = FPlayer->QuietSteps(Frames(*FPlayer, TMovieTuning::MaxQuietMs));
    const int fps = FPlayer->Document()->Fps;
    const qint64 next = (FFirstFrame + FFramesDone + 1 + FQuiet) * 1000 / fps + 1;
    FClock.start(int(std::max<qint64>(0, next - Epoch().elapsed())));
}

void TShockwaveFlash::SetClockRunning(bool running) {
    FClockRunning = running;
    if (running)
        StartClock();
    else
        FClock.stop();
}

void TShockwaveFlash::SetAsleep(bool asleep) {
    if (asleep == FAsleep) return;
    FAsleep = asleep;
    if (asleep)
        FClock.stop();
    else
        StartClock();
}

// Steps the frames the wall clock says are due: the quiet ones slept through and at most
// MaxCatchUpMs more (frames the program was held up for beyond that are dropped).
void TShockwaveFlash::CatchUp() {
    if (!FClock.isActive() && !FInTick) return;
    const qint64 due = FramesSinceEpoch() - FFirstFrame;
    int n = int(std::clamp<qint64>(due - FFramesDone, 0,
                                   FQuiet + Frames(*FPlayer, TMovieTuning::MaxCatchUpMs)));
    FFramesDone = std::max(FFramesDone, due);
    FQuiet = 0;
    while (n-- > 0)
        FPlayer->Step();
}

void TShockwaveFlash::Tick() {
    FInTick = true;
    CatchUp();
    if (!Changed()) return; // a command handler closed the control
    FInTick = false;
    ScheduleTick();
    Prepare();
}

// While the clock runs, one thing a first hover or press would make is made after each
// frame has been painted (posted paints go before a zero timer), so that a frame never
// waits for more than one of them.
void TShockwaveFlash::Prepare() {
    if (FPrepared || FPreparing) return;
    FPreparing = true;
    QTimer::singleShot(0, this, [this] {
        FPreparing = false;
        FPrepared = !FPlayer->PrepareOne();
    });
}

// Before the movie hears of anything from outside it is brought up to the wall clock.
void TShockwaveFlash::Outside() {
    if (FClockRunning && !FInTick && FClock.isActive()) CatchUp();
}

void TShockwaveFlash::StepFrames(int n) {
    for (int i = 0; i < n; ++i) {
        FPlayer->Step();
        if (!Changed()) return;
    }
}

void TShockwaveFlash::TPlay(const QString& target) {
    Outside();
    FPlayer->PlayTarget(target);
    Changed();
}

void TShockwaveFlash::SetVariable(const QString& name, const QString& value) {
    Outside();
    FPlayer->SetVariable(name, value);
    Changed();
}

void TShockwaveFlash::TGotoLabel(const QString& target, const QString& label) {
    Outside();
    FPlayer->GotoTarget(target, label, false);
    Changed();
}

void TShockwaveFlash::SetInstanceHidden(const QString& name, bool hidden) {
    Outside();
    FPlayer->SetHidden(name, hidden);
    Changed();
}

// Paints what changed, then hands the movie's commands to the host one by one. A
// handler may call back into this control (or destroy it); commands sent meanwhile
// join the queue and keep their order.
bool TShockwaveFlash::Changed() {
    const QRegion dirty = FRenderer->Update(FPlayer->Root());
    FRenderer->Advance(FPlayer->Steps());
    if (!dirty.isEmpty()) update(ToWidget(dirty));
    if (!FInTick) { // something outside the clock may have set a timeline moving
        if (FClock.isActive())
            FClock.stop(), ScheduleTick();
        else
            StartClock();
    }
    return Deliver();
}

bool TShockwaveFlash::Deliver() {
    if (FDelivering) return true;
    FDelivering = true;
    QPointer<TShockwaveFlash> alive(this);
    QString command, args;
    while (FPlayer->TakeCommand(command, args)) {
        emit FSCommand(command, args);
        if (!alive) return false;
    }
    FDelivering = false;
    return true;
}

// The renderer works in device pixels: on a high-density screen every raster is made at the
// screen's own resolution, and the painter is brought back to device pixels for it.
void TShockwaveFlash::paintEvent(QPaintEvent* event) {
    if (DeviceSize() != FRenderer->Size()) Resized(false); // moved to a screen of other density
    QPainter painter(this);
    const double dpr = FDpr;
    if (dpr == 1) return FRenderer->Paint(painter, event->region());
    painter.scale(1 / dpr, 1 / dpr);
    QRegion device;
    for (const QRect& r : event->region())
        device += QRect(QPoint(int(std::floor(r.left() * dpr)), int(std::floor(r.top() * dpr))),
                        QPoint(int(std::ceil((r.right() + 1) * dpr)) - 1,
                               int(std::ceil((r.bottom() + 1) * dpr)) - 1));
    FRenderer->Paint(painter, device);
}

QSize TShockwaveFlash::DeviceSize() {
    FDpr = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1;
    return FDpr == 1 ? size() : QSize(qRound(width() * FDpr), qRound(height() * FDpr));
}

QRegion TShockwaveFlash::ToWidget(const QRegion& device) const {
    if (FDpr == 1) return device;
    QRegion out;
    for (const QRect& r : device)
        out += QRect(QPoint(int(std::floor(r.left() / FDpr)), int(std::floor(r.top() / FDpr))),
                     QPoint(int(std::ceil((r.right() + 1) / FDpr)) - 1,
                            int(std::ceil((r.bottom() + 1) / FDpr)) - 1));
    return out;
}

void TShockwaveFlash::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Resized();
}

void TShockwaveFlash::Resized(bool repaint) {
    FRenderer->SetSize(DeviceSize());
    if (FPlayer->Started() && FClockRunning)
        FRenderer->Prefetch(int(FPlayer->Steps()) + 1, Frames(*FPlayer, TMovieTuning::RehearseMs));
    FRenderer->Update(FPlayer->Root());
    if (repaint) update();
}

// The widget's own size, not the renderer's: a hidden widget hears of its new size only
// when it is shown, and the host places its work area by the same map at once.
QTransform TShockwaveFlash::StageToWidget() const {
    const TMovieDocument* doc = FPlayer->Document();
    return doc ? TScreenLayout::Fit(doc->Stage, QSizeF(size())) : QTransform();
}

QPointF TShockwaveFlash::StagePoint(const QPointF& widget) const {
    bool ok = false;
    const QTransform inverse = StageToWidget().inverted(&ok);
    return ok ? inverse.map(widget) : QPointF(-1, -1);
}

QPoint TShockwaveFlash::WidgetPoint(const QPointF& stage) const {
    return StageToWidget().map(stage).toPoint();
}

void TShockwaveFlash::mousePressEvent(QMouseEvent* event) {
    Outside();
    if (event->button() == Qt::LeftButton) {
        FPlayer->MousePress(StagePoint(event->position()));
        Changed();
    }
}

void TShockwaveFlash::mouseMoveEvent(QMouseEvent* event) {
    Outside();
    FPlayer->MouseMove(StagePoint(event->position()), event->buttons() != Qt::NoButton);
    Changed();
}

void TShockwaveFlash::mouseReleaseEvent(QMouseEvent* event) {
    Outside();
    if (event->button() == Qt::LeftButton) {
        FPlayer->MouseRelease(StagePoint(event->position()));
        Changed();
    }
}

void TShockwaveFlash::leaveEvent(QEvent* event) {
    Outside();
    QWidget::leaveEvent(event);
    FPlayer->MouseLeave();
    Changed();
}

bool TShockwaveFlash::IsLoaded() const {
    return FPlayer->Document() != nullptr;
}

int TShockwaveFlash::CurrentFrame(const QString& target) const {
    const TMovieInstance* t = FPlayer->Find(target);
    return t && t->Symbol->Type == TMovieSymbol::Clip ? t->Frame : 0;
}

bool TShockwaveFlash::IsPlaying(const QString& target) const {
    const TMovieInstance* t = FPlayer->Find(target);
    return t && t->Symbol->Type == TMovieSymbol::Clip && t->Playing;
}

QString TShockwaveFlash::FieldText(const QString& target) const {
    const TMovieInstance* t = FPlayer->Find(target);
    return t && t->Symbol->Type == TMovieSymbol::Text ? t->Text : QString();
}

double TShockwaveFlash::Opacity(const QString& target) const {
    const TMovieInstance* t = FPlayer->Find(target);
    return t ? t->StageAlpha() : 0;
}

bool TShockwaveFlash::IsVisible(const QString& target) const {
    const TMovieInstance* t = FPlayer->Find(target);
    return t && t->ShownOnStage() && t->StageAlpha() > 0;
}

QRectF TShockwaveFlash::StageRect(const QString& target) const {
    const TMovieInstance* t = FPlayer->Find(target);
    return t ? t->StageBounds() : QRectF();
}

QString TShockwaveFlash::ButtonState(const QString& target) const {
    const TMovieInstance* t = FPlayer->Find(target);
    if (!t || t->Symbol->Type != TMovieSymbol::Button) return {};
    static const char* names[] = {"up", "over", "down", "hit"};
    return QLatin1String(names[t->State]);
}

QStringList TShockwaveFlash::InstancePaths() const {
    QStringList out;
    if (FPlayer->Root()) CollectPaths(*FPlayer->Root(), QStringLiteral("_root"), out);
    return out;
}

int TShockwaveFlash::RastersMade() const {
    return FRenderer->Rasters().Made();
}

int TShockwaveFlash::RastersMadeAhead() const {
    return FRenderer->Rasters().MadeAhead();
}

int TShockwaveFlash::RasterCacheKiB() const {
    return FRenderer->Rasters().CostKiB();
}
