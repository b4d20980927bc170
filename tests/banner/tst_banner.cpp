#include "TShockwaveFlash.h"
#include "TestMain.h"

#include <QImage>
#include <QPalette>
#include <QTest>

// The banner file the programs load from their folder is a valid movie that
// loops and draws its card at the banner's size.
class TstBanner : public QObject {
    Q_OBJECT
private slots:
    void loadsAndLoops() {
        TShockwaveFlash swf;
        swf.resize(143, 72);
        swf.SetClockRunning(false);
        swf.SetMovie(BANNER_FILE);
        QVERIFY(swf.IsLoaded());
        swf.Play();
        swf.show();
        swf.StepFrames(95);
        QCOMPARE(swf.CurrentFrame(), 96);
        swf.StepFrames(1);
        QCOMPARE(swf.CurrentFrame(), 1);
        QVERIFY(swf.IsPlaying());
        const QImage image = swf.grab().toImage();
        // The card's blue rim at its left edge and the sky inside it.
        const QColor rim = image.pixelColor(2, 36);
        QVERIFY2(rim.blue() > 150 && rim.red() < 120, qPrintable(rim.name()));
        QVERIFY(image.pixelColor(70, 20) != QColor(Qt::white));
    }

    // The stage is transparent: beside the card's rounded corners the panel under it shows.
    void cornersShowWhatLiesUnder() {
        QWidget panel;
        panel.resize(200, 100);
        panel.setAutoFillBackground(true);
        QPalette red;
        red.setColor(QPalette::Window, Qt::red);
        panel.setPalette(red);
        auto* swf = new TShockwaveFlash(&panel);
        swf->setGeometry(20, 10, 143, 72);
        swf->SetClockRunning(false);
        swf->SetMovie(BANNER_FILE);
        swf->Play();
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        const QImage image = panel.grab().toImage();
        for (const QPoint corner :
             {QPoint(20, 10), QPoint(162, 10), QPoint(20, 81), QPoint(162, 81)})
            QCOMPARE(image.pixelColor(corner), QColor(Qt::red));
        QVERIFY(image.pixelColor(90, 30) != QColor(Qt::red));
    }
};

PLATFORM_TEST_MAIN(TstBanner)
#include "tst_banner.moc"
