#include "TShockwaveFlash.h"

#include "TMovieLoader.h"
#include "TMoviePlayer.h"
#include "TMovieRenderer.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <functional>

namespace {

// Frames the clock may catch up on in one go after the program was held up.
constexpr int MaxCatchUp = 2;

void CollectPaths(const TMovieInstance& inst, const QString& path, QStringList& out) {
    for (const auto& c : inst.Children) {
        if (!c || c->Name.isEmpty()) continue;
        const QString p = path + u'.' + c->Name;
        out << p;
        CollectPaths(*c, p, out);
    }
}

} // namespace

TShockwaveFlash::TShockwaveFlash(QWidget* parent)
    : QWidget(parent), FPlayer(std::make_unique<TMoviePlayer>()),
      FRenderer(std::make_unique<TMovieRenderer>()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    FClock.setTimerType(Qt::PreciseTimer);
    connect(&FClock, &QTimer::timeout, this, &TShockwaveFlash::Tick);
}

TShockwaveFlash::~TShockwaveFlash() = default;

void TShockwaveFlash::SetMovie(const QString& path) {
    FMovie = path;
    FClock.stop();
    TMovieLoader loader;
    std::unique_ptr<TMovieDocument> doc = loader.Load(path);
    if (!doc) qWarning("Movie %s not shown: %s", qPrintable(path), qPrintable(loader.Error));
    FPlayer->SetDocument(std::move(doc));
    FRenderer->SetDocument(FPlayer->Document());
    FRenderer->SetSize(size());
    update();
}

void TShockwaveFlash::Play() {
    if (!FPlayer->Document()) return;
    FPlayer->Play();
    StartClock();
    Changed();
}

void TShockwaveFlash::StartClock() {
    if (!FClockRunning || !FPlayer->Started() || FClock.isActive()) return;
    FFramesDone = 0;
    FElapsed.start();
    FClock.start(qMax(1, 1000 / FPlayer->Document()->Fps / 2));
}

void TShockwaveFlash::SetClockRunning(bool running) {
    FClockRunning = running;
    if (running)
        StartClock();
    else
        FClock.stop();
}

// Steps as many frames as the wall clock says are due, so the rate holds at the
// movie's fps whatever the timer's granularity.
void TShockwaveFlash::Tick() {
    const qint64 due = FElapsed.elapsed() * FPlayer->Document()->Fps / 1000;
    int n = int(std::min<qint64>(due - FFramesDone, MaxCatchUp));
    if (n <= 0) return;
    FFramesDone = due;
    while (n-- > 0)
        FPlayer->Step();
    Changed();
}

void TShockwaveFlash::StepFrames(int n) {
    for (int i = 0; i < n; ++i) {
        FPlayer->Step();
        Changed();
    }
}

void TShockwaveFlash::TPlay(const QString& target) {
    FPlayer->PlayTarget(target);
    Changed();
}

void TShockwaveFlash::SetVariable(const QString& name, const QString& value) {
    FPlayer->SetVariable(name, value);
    Changed();
}

// Paints what changed, then hands the movie's commands to the host one by one. A
// handler may call back into this control (or destroy it); commands sent meanwhile
// join the queue and keep their order.
void TShockwaveFlash::Changed() {
    const QRegion dirty = FRenderer->Update(FPlayer->Root());
    if (!dirty.isEmpty()) update(dirty);
    Deliver();
}

void TShockwaveFlash::Deliver() {
    if (FDelivering) return;
    FDelivering = true;
    QPointer<TShockwaveFlash> alive(this);
    QString command, args;
    while (FPlayer->TakeCommand(command, args)) {
        emit FSCommand(command, args);
        if (!alive) return;
    }
    FDelivering = false;
}

void TShockwaveFlash::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    FRenderer->Paint(painter, event->region());
}

void TShockwaveFlash::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FRenderer->SetSize(size());
    FRenderer->Update(FPlayer->Root());
    update();
}

QPointF TShockwaveFlash::StagePoint(const QPointF& widget) const {
    bool ok = false;
    const QTransform inverse = FRenderer->StageToDevice().inverted(&ok);
    return ok ? inverse.map(widget) : QPointF(-1, -1);
}

QPoint TShockwaveFlash::WidgetPoint(const QPointF& stage) const {
    return FRenderer->StageToDevice().map(stage).toPoint();
}

void TShockwaveFlash::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        FPlayer->MousePress(StagePoint(event->position()));
        Changed();
    }
}

void TShockwaveFlash::mouseMoveEvent(QMouseEvent* event) {
    FPlayer->MouseMove(StagePoint(event->position()), event->buttons() != Qt::NoButton);
    Changed();
}

void TShockwaveFlash::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        FPlayer->MouseRelease(StagePoint(event->position()));
        Changed();
    }
}

void TShockwaveFlash::leaveEvent(QEvent* event) {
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
