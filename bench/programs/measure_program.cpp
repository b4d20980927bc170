// Measures one program as main() builds it: the time from process start to
// the first painted frame of the front panel, the frame times during the
// intro and at rest, and the peak resident memory after some seconds at rest.
// With --first-press MS instead: the first press in the work area MS after it
// appears (Vivido's fill, Tangram's pick-up; for Vivido also the first press on a
// brush) and the same presses a second later, each timed from the press until the
// widget pressed has been painted.
// With --rest SECONDS instead: full screen as the program starts, 6 s for the intro, then
// the CPU time of the process over SECONDS at rest, in percent of one core, the peak
// resident memory of the whole run and what is resident at the end (on a real display: the
// tricks' paired runs).
// VT_BENCH_TRICKS_OFF leaves tricks out (see TBenchTricks.h).
// Prints one JSON object. Run it with QT_QPA_PLATFORM=offscreen:configfile=...
#include "TBenchTricks.h"
#include "TFrmMain.h"
#include "TPanel.h"
#include "TProgram.h"
#include "TShockwaveFlash.h"
#ifdef MEASURE_VIVIDO
#include "TImage.h"
#else
#include "TTangram.h"
#endif

#include <QElapsedTimer>
#include <QEvent>
#include <QMouseEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

#ifdef MEASURE_VIVIDO
using TProgramForm = vivido::TFrmMain;
#else
using TProgramForm = tangram::TFrmMain;
#endif

namespace {

// Seconds since this process was started by the kernel.
double SinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string field;
    for (int i = 0; i < 22 && stat >> field; ++i) {
    }
    const double start = std::stod(field) / sysconf(_SC_CLK_TCK);
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec + now.tv_nsec / 1e9 - start;
}

class TFirstPaint : public QObject {
public:
    double Seconds = -1;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && Seconds < 0) Seconds = SinceProcessStart();
        return false;
    }
};

// Counts the paints of the work area.
class TPaints : public QObject {
public:
    int Count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        Count += e->type() == QEvent::Paint;
        return false;
    }
};

#ifdef MEASURE_VIVIDO
QWidget* WorkArea(TProgramForm* form) {
    return form->Image1;
}

// A white pixel of the page, the nearest to the middle on the middle row or below
// it: a region the press fills.
QPoint PressPoint(TProgramForm* form) {
    const QImage& page = form->Image1->Bitmap();
    for (int y = page.height() / 2; y < page.height(); y += 7)
        for (int x = page.width() / 2; x < page.width(); x += 7)
            if ((page.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) return {x, y};
    return {-1, -1};
}
#else
QWidget* WorkArea(TProgramForm* form) {
    return form->Board;
}

// The middle of the first piece that can be picked up.
QPoint PressPoint(TProgramForm* form) {
    for (const TPiece& piece : form->Board->Pieces) {
        const TPoint at{piece.ScreenPivot.X, piece.ScreenPivot.Y};
        if (piece.Movable && piece.Shown && PointInPiece(piece, at) == piInside)
            return {at.X, at.Y};
    }
    return {-1, -1};
}
#endif

void Send(QWidget* w, QEvent::Type type, QPoint at) {
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent e(type, at, w->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Milliseconds from a press until the widget has been painted (then it is released).
double TimePress(QWidget* w, QPoint at) {
    TPaints paints;
    w->installEventFilter(&paints);
    QElapsedTimer t;
    t.start();
    Send(w, QEvent::MouseButtonPress, at);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    while (paints.Count == 0 && t.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    const double ms = t.nsecsElapsed() / 1e6;
    w->removeEventFilter(&paints);
    Send(w, QEvent::MouseButtonRelease, at);
    return paints.Count ? ms : -1;
}

struct TPresses {
    double First = -1, Later = -1, FirstPanel = -1, LaterPanel = -1;
};

// The first press in the work area and, for Vivido, the first on a brush of the panel.
void FirstPresses(TProgramForm* form, QPoint at, TPresses& out) {
    out.First = TimePress(WorkArea(form), at);
#ifdef MEASURE_VIVIDO
    const QPoint brush = form->Swf->WidgetPoint(QPointF(164, 685));
    out.FirstPanel = TimePress(form->Swf, brush);
    form->SetPaintColor(TProgramForm::PaintColors[5]);
#else
    TimePress(WorkArea(form), at); // puts the piece back in the tray
#endif
}

// The same presses a second later on the same places (the same region filled in another
// colour, the same piece picked up after it was put back), so that they do the same work.
void LaterPresses(TProgramForm* form, QPoint at, TPresses& out) {
    out.Later = TimePress(WorkArea(form), at);
#ifdef MEASURE_VIVIDO
    out.LaterPanel = TimePress(form->Swf, form->Swf->WidgetPoint(QPointF(164, 685)));
#endif
}

// The first presses `afterMs` after the work area appears (a child at the ready).
int FirstPress(QApplication& app, TProgramForm* form, int afterMs) {
    TPresses presses;
    QPoint at(-1, -1);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (!WorkArea(form) || !form->Panel1->isVisible()) return;
        poll.stop();
        QTimer::singleShot(afterMs, &app, [&] {
            at = PressPoint(form);
            FirstPresses(form, at, presses);
        });
        QTimer::singleShot(afterMs + 1000, &app, [&] {
            if (at.x() >= 0) LaterPresses(form, at, presses);
            app.quit();
        });
    });
    poll.start(5);
    QTimer::singleShot(20000, &app, &QCoreApplication::quit);
    app.exec();
    std::printf("{\"first_press_ms\": %.2f, \"later_press_ms\": %.2f, \"first_panel_press_ms\": "
                "%.2f, \"later_panel_press_ms\": %.2f}\n",
                presses.First, presses.Later, presses.FirstPanel, presses.LaterPanel);
    return presses.First < 0 || presses.Later < 0;
}

long PeakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Resident now.
long RssKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The CPU time over `seconds` after the intro's 6 s, to the nanosecond: at rest the programs
// use about a hundredth of a core, a few of the kernel's ticks in 20 s.
int Rest(QApplication& app, double seconds) {
    double cpu0 = 0, cpu1 = 0;
    QElapsedTimer wall;
    QTimer::singleShot(6000, &app, [&] { cpu0 = CpuSeconds(), wall.start(); });
    QTimer::singleShot(6000 + int(seconds * 1000), &app, [&] {
        cpu1 = CpuSeconds();
        app.quit();
    });
    app.exec();
    const double elapsed = wall.nsecsElapsed() / 1e9;
    std::printf("{\"rest_cpu_percent\": %.3f, \"peak_rss_mb\": %.1f, \"rss_mb\": %.1f}\n",
                elapsed > 0 ? 100 * (cpu1 - cpu0) / elapsed : -1, PeakRssKb() / 1024.0,
                RssKb() / 1024.0);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (!TBenchTricks::Apply()) return 2;
    TQtApplication app(argc, argv);
    TProgram::Initialize(TProgramForm::ProgramInfo().Title);
    TFirstPaint first;
    auto* form = TForm::Create<TProgramForm>();
    form->Swf->installEventFilter(&first);
    if (argc > 2 && std::strcmp(argv[1], "--rest") == 0) {
        form->showFullScreen();
        return Rest(app, std::atof(argv[2]));
    }
    form->show();
    if (argc > 2 && std::strcmp(argv[1], "--first-press") == 0)
        return FirstPress(app, form, std::atoi(argv[2]));
    QTimer::singleShot(5000, &app, &QCoreApplication::quit);
    app.exec();
    std::printf("{\"first_frame_s\": %.3f, \"peak_rss_mb\": %.1f, \"screen\": \"%dx%d\"}\n",
                first.Seconds, PeakRssKb() / 1024.0, form->width(), form->height());
    return 0;
}
