// Vivido on a screen of device pixel ratio 2: the panel, the page and its fills are drawn at the
// screen's own pixels, never enlarged from images of half the size, and presses still land on
// the control and the region under the pointer.
#include "TFrmMain.h"
#include "TImage.h"
#include "TMovieLoader.h"
#include "TMoviePlayer.h"
#include "TMovieRenderer.h"
#include "TPanel.h"
#include "TShockwaveFlash.h"
#include "TSystem.h"
#include "TestMain.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>

class TstHighDensity : public QObject {
    Q_OBJECT
private slots:
    void init() {
        TSystem::RestoreDefaults();
        Errors.Install();
        Errors.Clear();
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
        Form = TForm::Create<vivido::TFrmMain>();
        Form->Swf->SetClockRunning(false);
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form));
        Form->Swf->StepFrames(29);
        QVERIFY(Form->Panel1->isVisible());
    }
    void cleanup() { delete Form; }

    // The control shows exactly what the renderer draws at twice the size in device pixels (at
    // rest, when every piece is drawn exactly).
    void panelAtDevicePixels() {
        Form->Swf->StepFrames(48);
        const QSize device = Form->Swf->size() * 2;
        QImage shown = Form->Swf->grab().toImage().convertToFormat(QImage::Format_RGB32);
        shown.setDevicePixelRatio(1);
        QCOMPARE(shown.size(), device);
        TMoviePlayer player;
        TMovieLoader loader;
        player.SetDocument(loader.Load(vivido::TFrmMain::ProgramInfo().PanelMovie));
        QVERIFY(player.Document());
        TMovieRenderer renderer;
        renderer.SetDocument(player.Document());
        renderer.SetSize(device);
        player.Play();
        for (int i = 0; i < 29 + 48; ++i)
            player.Step();
        renderer.Update(player.Root());
        QImage expected(device, QImage::Format_RGB32);
        QPainter painter(&expected);
        renderer.Paint(painter, QRegion(QRect(QPoint(0, 0), device)));
        painter.end();
        QCOMPARE(shown, expected);
    }

    // The page fills the work area's device pixels; a press on a brush and then on the page
    // fills the region under the pointer.
    void pageAndFillsAtDevicePixels() {
        const QImage& page = Form->Image1->Bitmap();
        QCOMPARE(page.size(), Form->Panel1->size() * 2);
        QTest::mouseClick(Form->Swf, Qt::LeftButton, {}, Form->Swf->WidgetPoint({919, 610}));
        QCOMPARE(Form->Image1->Canvas().Brush.Color, vivido::TFrmMain::PaintColors[8]);
        QPoint white;
        for (int y = 10; y < Form->Image1->height() && white.isNull(); y += 9)
            for (int x = 10; x < Form->Image1->width() && white.isNull(); x += 9)
                if (page.pixel(2 * x, 2 * y) == qRgb(255, 255, 255) &&
                    page.pixel(2 * x + 1, 2 * y + 1) == qRgb(255, 255, 255))
                    white = {x, y};
        QVERIFY(!white.isNull());
        QTest::mouseClick(Form->Image1, Qt::LeftButton, {}, white);
        QCOMPARE(page.pixel(2 * white.x(), 2 * white.y()), qRgb(0x33, 0xA0, 0x2C));
        QCOMPARE(page.pixel(2 * white.x() + 1, 2 * white.y() + 1), qRgb(0x33, 0xA0, 0x2C));
        QVERIFY(Errors.Messages.isEmpty());
    }

private:
    QPointer<vivido::TFrmMain> Form;
    TErrorRecorder Errors;
};

PLATFORM_TEST_MAIN(TstHighDensity)
#include "tst_highdensity.moc"
