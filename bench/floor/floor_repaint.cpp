// floor_repaint RATE SIDE [SQUARES]: a full-screen window whose only work is to repaint
// SQUARES squares of SIDE pixels, RATE times a second, each time in a new colour. Run under
// bench/programs/rest-cpu.sh it gives the least a program repainting that much can cost.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace {

class TSquares : public QWidget {
public:
    TSquares(int side, int squares) : FSide(side), FSquares(squares) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void Next() {
        ++FShade;
        for (int i = 0; i < FSquares; ++i)
            update(QRect(40 + i * (FSide + 40), 40, FSide, FSide));
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        for (const QRect& r : event->region())
            p.fillRect(r, QColor(FShade % 256, 128, 255 - FShade % 256));
    }

private:
    int FSide, FSquares, FShade = 0;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int rate = argc > 1 ? std::max(1, std::atoi(argv[1])) : 14;
    const int side = argc > 2 ? std::max(1, std::atoi(argv[2])) : 60;
    const int squares = argc > 3 ? std::max(1, std::atoi(argv[3])) : 1;
    TSquares w(side, squares);
    w.showFullScreen();
    QTimer clock;
    clock.setTimerType(Qt::PreciseTimer);
    QObject::connect(&clock, &QTimer::timeout, &w, &TSquares::Next);
    clock.start(1000 / rate);
    return app.exec();
}
