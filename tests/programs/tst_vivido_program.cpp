// Vivido's window with its real panel: the intro starts the book, the brushes
// set the fill colour, the arrows turn pages, help starts the help program.
#include "TFrmMain.h"
#include "TImage.h"
#include "TPanel.h"
#include "TShockwaveFlash.h"
#include "TSystem.h"
#include "TestMain.h"

#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

const QPointF BrushTips[11] = {{},         {63, 425},  {101, 540}, {164, 685},
                               {341, 674}, {436, 676}, {569, 675}, {712, 671},
                               {919, 610}, {931, 473}, {949, 203}};
const QPointF Prev(140, 296), Next(884, 296), Help(838, 730), Exit(958, 730);

} // namespace

class TstVividoProgram : public QObject {
    Q_OBJECT
private slots:
    void init() {
        TSystem::RestoreDefaults();
        TSystem::Hooks().StartProgram = [this](const QString& f, const QStringList& a) {
            Started << f.section('/', -1) << a;
        };
        Started.clear();
        Errors.Install();
        Errors.Clear();
        Form = TForm::Create<vivido::TFrmMain>();
        Form->Swf->SetClockRunning(false);
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form));
    }
    void cleanup() { delete Form; }

    void introStartsTheBookOnce() {
        QSignalSpy commands(Form->Swf, &TShockwaveFlash::FSCommand);
        Form->Swf->StepFrames(28);
        QVERIFY(commands.isEmpty());
        QCOMPARE(Form->PageNo(), 0);
        QVERIFY(Form->Panel1->isHidden());
        Form->Swf->StepFrames(1);
        QCOMPARE(commands.size(), 1);
        QCOMPARE(commands[0][0].toString(), QString("20"));
        QCOMPARE(Form->PageNo(), 1);
        QVERIFY(Form->Panel1->isVisible());
        QVERIFY(Form->Swf2->isVisible());
        QCOMPARE(Form->Image1->Canvas().Brush.Color, vivido::TFrmMain::PaintColors[1]);
        Form->Swf->StepFrames(100);
        QCOMPARE(commands.size(), 1);
        QVERIFY(Errors.Messages.isEmpty());
    }

    void brushesSetTheFillColour_data() {
        QTest::addColumn<int>("n");
        for (int n = 1; n <= 10; ++n)
            QTest::newRow(qPrintable(QString("btn%1").arg(n, 2, 10, QChar('0')))) << n;
    }
    void brushesSetTheFillColour() {
        QFETCH(int, n);
        Form->Swf->StepFrames(29);
        Click(BrushTips[n]);
        QCOMPARE(Form->Image1->Canvas().Brush.Color, vivido::TFrmMain::PaintColors[n]);
        QCOMPARE(Form->Swf->CurrentFrame("renkler_mc"), n);
    }

    // The indicator and the first fill agree on the colour when the intro ends.
    void brushesPressedDuringTheIntro_data() {
        QTest::addColumn<QList<int>>("brushes");
        QTest::addColumn<int>("colour");
        QTest::newRow("none") << QList<int>{} << 1;
        QTest::newRow("btn08") << QList<int>{8} << 8;
        QTest::newRow("btn03, then btn08") << QList<int>{3, 8} << 8;
    }
    void brushesPressedDuringTheIntro() {
        QFETCH(QList<int>, brushes);
        QFETCH(int, colour);
        Form->Swf->StepFrames(20);
        for (int n : brushes)
            Click(BrushTips[n]);
        QVERIFY(Form->Panel1->isHidden());
        Form->Swf->StepFrames(9);
        QCOMPARE(Form->PageNo(), 1);
        QCOMPARE(Form->Swf->CurrentFrame("renkler_mc"), colour);
        const QImage& page = Form->Image1->Bitmap();
        const QPoint white(page.width() / 2, 8);
        QCOMPARE(page.pixel(white) & 0xFFFFFF, 0xFFFFFFu);
        QTest::mouseClick(Form->Image1, Qt::LeftButton, {}, white);
        const TColor fill = vivido::TFrmMain::PaintColors[colour];
        QCOMPARE(Form->Image1->Bitmap().pixel(white) & 0xFFFFFF,
                 qRgb(RedOf(fill), GreenOf(fill), BlueOf(fill)) & 0xFFFFFF);
        QVERIFY(Errors.Messages.isEmpty());
    }

    void arrowsTurnPagesAndHelpStarts() {
        Form->Swf->StepFrames(29);
        Click(Next);
        Click(Next);
        QCOMPARE(Form->PageNo(), 3);
        Click(Prev);
        QCOMPARE(Form->PageNo(), 2);
        QTemporaryDir dir;
        QFile help(dir.filePath("Dadude.exe"));
        QVERIFY(help.open(QIODevice::WriteOnly));
        help.close();
        help.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        TSystem::Hooks().ExecutablePath = [&] { return dir.filePath("Vivido"); };
        Click(Help);
        QCOMPARE(Started, QStringList({"Dadude.exe", "2"}));
        QVERIFY(Errors.Messages.isEmpty());
    }

    // A projector plugged in: the same page, coloured as it was, stretched to the new work area.
    void screenChangeKeepsThePageAndItsColouring() {
        Form->Swf->StepFrames(29);
        Click(BrushTips[8]);
        const QPoint white = WhitePoint();
        QTest::mouseClick(Form->Image1, Qt::LeftButton, {}, white);
        const QRgb green = Form->Image1->Bitmap().pixel(white);
        QVERIFY(green != qRgb(255, 255, 255));
        const QPointF at((white.x() + 0.5) / Form->Image1->width(),
                         (white.y() + 0.5) / Form->Image1->height());
        Click(BrushTips[4]);
        TSystem::Hooks().ScreenSize = [] { return QSize(1920, 1080); };
        Form->ScreenChanged();
        QCOMPARE(Form->Panel1->geometry(), QRect(510, 203, 900, 675));
        QCOMPARE(Form->Image1->Bitmap().size(), QSize(900, 675));
        QCOMPARE(Form->PageNo(), 1);
        QCOMPARE(Form->Image1->Bitmap().pixel(int(at.x() * 900), int(at.y() * 675)), green);
        QCOMPARE(Form->Image1->Canvas().Brush.Color, vivido::TFrmMain::PaintColors[4]);
        // the next page starts uncoloured, at the new size
        Click(Next);
        QCOMPARE(Form->Image1->Bitmap().size(), QSize(900, 675));
        TSystem::Hooks().ScreenSize = [] { return QSize(1024, 768); };
        Form->ScreenChanged();
        QCOMPARE(Form->Image1->Bitmap().size(), QSize(640, 480));
        QVERIFY(Errors.Messages.isEmpty());
    }

    void exitEndsTheProgram() {
        Form->Swf->StepFrames(29);
        Click(Exit);
        QTRY_VERIFY(Form.isNull());
    }

private:
    QPoint WhitePoint() const {
        const QImage& page = Form->Image1->Bitmap();
        for (int y = 20; y < page.height(); y += 17)
            for (int x = 20; x < page.width(); x += 17)
                if (page.pixel(x, y) == qRgb(255, 255, 255)) return {x, y};
        return {};
    }
    void Click(QPointF stage) {
        QTest::mouseClick(Form->Swf, Qt::LeftButton, {}, Form->Swf->WidgetPoint(stage));
    }

    QPointer<vivido::TFrmMain> Form;
    QStringList Started;
    TErrorRecorder Errors;
};

PLATFORM_TEST_MAIN(TstVividoProgram)
#include "tst_vivido_program.moc"
