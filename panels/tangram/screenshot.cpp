// Renders Tangram's front panel at rest through the movie control and saves it:
//
//   tpanel_screenshot out.png [width height [frame [x y]]]
//
// The frame counts from Play (1 is the first; the intro ends at 70, the default 94 is
// one second at rest); x y, a stage point, puts the pointer there, to look at a
// control's look under the pointer. At rest the panel shows what the program writes into it in
// play: a counter, a figure's name and its star. Run it under Xvfb (or
// QT_QPA_PLATFORM=offscreen) to make screenshot.png.

#include "TQtApplication.h"
#include "TShockwaveFlash.h"
#include "TangramPanel.h"

#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <cstdio>

int main(int argc, char** argv) {
    TQtApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s out.png [width height [frame]]\n", argv[0]);
        return 2;
    }
    const int width = argc > 3 ? std::atoi(argv[2]) : 1024;
    const int height = argc > 3 ? std::atoi(argv[3]) : 768;
    const int frame = argc > 4 ? std::atoi(argv[4]) : 94;
    if (width < 1 || height < 1 || frame < 1) {
        std::fprintf(stderr, "bad size or frame count\n");
        return 2;
    }
    TShockwaveFlash swf;
    swf.setWindowFlags(Qt::FramelessWindowHint);
    swf.resize(width, height);
    swf.SetClockRunning(false);
    swf.SetMovie(TangramPanelMovie);
    swf.show();
    swf.Play();
    swf.StepFrames(frame - 1);
    if (frame >= 70) {
        swf.SetVariable("_root.lblFigur.text", "57 / 130");
        swf.SetVariable("_root.lblNameShadow.text", "Yelkenli");
        swf.SetVariable("_root.lblName.text", "Yelkenli");
        swf.TPlay("_root.nameStar_mc");
        swf.StepFrames(2);
    }
    if (argc > 6) {
        const QPointF at = swf.WidgetPoint(QPointF(std::atof(argv[5]), std::atof(argv[6])));
        QMouseEvent move(QEvent::MouseMove, at, swf.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&swf, &move);
    }
    QCoreApplication::processEvents();
    if (!swf.grab().toImage().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
