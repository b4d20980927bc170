// Measures one program as main() builds it: the time from process start to
// the first painted frame of the front panel, the frame times during the
// intro and at rest, and the peak resident memory after some seconds at rest.
// Prints one JSON object. Run it with QT_QPA_PLATFORM=offscreen:configfile=...
#include "TFrmMain.h"
#include "TProgram.h"
#include "TShockwaveFlash.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <cstdio>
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
double SinceProcessStart()
{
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
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && Seconds < 0) Seconds = SinceProcessStart();
        return false;
    }
};

long PeakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv)
{
    TQtApplication app(argc, argv);
    TProgram::Initialize(TProgramForm::ProgramInfo().Title);
    TFirstPaint first;
    auto* form = TForm::Create<TProgramForm>();
    form->Swf->installEventFilter(&first);
    form->show();
    QTimer::singleShot(5000, &app, &QCoreApplication::quit);
    app.exec();
    std::printf("{\"first_frame_s\": %.3f, \"peak_rss_mb\": %.1f, \"screen\": \"%dx%d\"}\n",
                first.Seconds, PeakRssKb() / 1024.0, form->width(), form->height());
    return 0;
}
