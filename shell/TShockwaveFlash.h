#pragma once

#include <QElapsedTimer>
#include <QPointF>
#include <QRectF>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <memory>

class TMoviePlayer;
class TMovieRenderer;

// The movie control: plays a movie document (movie/README.md) scaled by one
// factor to fit the widget and centred (TScreenLayout::Fit), at the movie's frame rate; artwork
// that bleeds past the stage fills the bands beside it. It raises
// FSCommand for every command the movie sends. The widget only turns events into
// calls on the player and paints what the renderer says changed.
class TShockwaveFlash : public QWidget {
    Q_OBJECT
public:
    explicit TShockwaveFlash(QWidget* parent = nullptr);
    ~TShockwaveFlash() override;

    // A file path or a Qt resource path. A movie that cannot be read or is not a valid
    // document shows nothing (the background) and raises nothing.
    void SetMovie(const QString& path);
    QString Movie() const { return FMovie; }
    // What is wrong with the movie set last, naming the file: why it was refused, or the
    // first piece left out of it. Empty when it loaded whole.
    QString Fault() const { return FFault; }
    // The first call starts the movie at its first frame; later calls play the root on.
    void Play();
    // "_root.tebrik_mc": that clip plays on from where it stands.
    void TPlay(const QString& target);
    // "_root.lblFigur.text": the field shows the value at once (also inside FSCommand).
    void SetVariable(const QString& name, const QString& value);
    // The clip goes to the frame of the label (or number) and stops there; that frame's
    // actions run at once, so a label may start an animation with ["play"].
    void TGotoLabel(const QString& target, const QString& label);
    // Every instance of that name, now and placed later, is hidden (draws nothing, takes
    // no mouse) or shown again: controls a setting turns off.
    void SetInstanceHidden(const QString& name, bool hidden);

    // Tests and benchmarks: n frames at once, without waiting.
    void StepFrames(int n);
    void SetClockRunning(bool running);
    bool ClockRunning() const { return FClockRunning; }
    // Asleep, the clock stops on the frame shown and no frame is repainted; awake again
    // the movie goes on from that frame (the time between is not made up).
    void SetAsleep(bool asleep);
    bool Asleep() const { return FAsleep; }
    // A wake-up of the clock is due: the movie is moving on by itself.
    bool ClockTicking() const { return FClock.isActive(); }

    // Inspection (movie/README.md, "Inspecting a movie"). A target is a path from
    // _root or a bare instance name found anywhere on the stage.
    bool IsLoaded() const;
    int CurrentFrame(const QString& target = QStringLiteral("_root")) const;
    bool IsPlaying(const QString& target = QStringLiteral("_root")) const;
    QString FieldText(const QString& target) const;
    bool IsVisible(const QString& target) const;
    double Opacity(const QString& target) const;
    QRectF StageRect(const QString& target) const;
    QPoint WidgetPoint(const QPointF& stage) const;
    // Stage → widget pixels; hit tests, drawing and the host's layout share this map.
    QTransform StageToWidget() const;
    QString ButtonState(const QString& target) const;
    QStringList InstancePaths() const;
    // Rasters made so far (they are made once per piece and size; benchmarks watch this).
    int RastersMade() const;
    int RastersMadeAhead() const; // of those, drawn ahead by worker threads
    int RasterCacheKiB() const;   // the rasters kept now
    // The buttons' hit masks and the effect sounds are ready (made while the clock runs).
    bool Prepared() const { return FPrepared; }

signals:
    void FSCommand(const QString& command, const QString& args);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void Tick();
    void Prepare();
    // False when a command handler destroyed the control: the caller must return at once.
    bool Changed();
    bool Deliver();
    bool Ticks() const { return FClockRunning && !FAsleep; }
    void StartClock();
    void ScheduleTick();
    void CatchUp();
    void Outside();
    QPointF StagePoint(const QPointF& widget) const;
    void Resized(bool repaint = true);
    QSize DeviceSize(); // notes the device pixel ratio on the way
    QRegion ToWidget(const QRegion& device) const;

    QString FMovie;
    QString FFault;
    std::unique_ptr<TMoviePlayer> FPlayer;
    std::unique_ptr<TMovieRenderer> FRenderer;
    static const QElapsedTimer& Epoch();
    qint64 FramesSinceEpoch() const;

    double FDpr = 1;
    QTimer FClock;
    qint64 FFirstFrame = 0; // frames of the shared epoch before this clock started
    qint64 FFramesDone = 0;
    int FQuiet = 0; // quiet frames the clock sleeps through before its next wake-up
    bool FClockRunning = true;
    bool FAsleep = false;
    bool FDelivering = false;
    bool FInTick = false;
    bool FPreparing = false; // a preparation step waits for the end of the frame
    bool FPrepared = false;
};
