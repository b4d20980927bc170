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

    void exitEndsTheProgram() {
        Form->Swf->StepFrames(29);
        Click(Exit);
        QTRY_VERIFY(Form.isNull());
    }

private:
    void Click(QPointF stage) {
        QTest::mouseClick(Form->Swf, Qt::LeftButton, {}, Form->Swf->WidgetPoint(stage));
    }

    QPointer<vivido::TFrmMain> Form;
    QStringList Started;
    TErrorRecorder Errors;
};

PLATFORM_TEST_MAIN(TstVividoProgram)
#include "tst_vivido_program.moc"
