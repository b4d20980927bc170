// Vivido's window with its real panel: the intro starts the book, the brushes
// set the fill colour, the arrows turn pages, help starts the help program;
// a fill is taken back, the page saved and printed; the settings of a kiosk.
#include "TFrmMain.h"
#include "TImage.h"
#include "TPanel.h"
#include "TSettings.h"
#include "TShockwaveFlash.h"
#include "TSound.h"
#include "TSystem.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Entry 0 is a filler, so that brush n is BrushTips[n], in step with PaintColors[n] and with frame
// n of renkler_mc.
const QPointF BrushTips[11] = {{},         {63, 425},  {101, 540}, {164, 685},
                               {341, 674}, {436, 676}, {569, 675}, {712, 671},
                               {919, 610}, {931, 473}, {949, 203}};
// Like the brush tips, these are stage coordinates for Click. Toggle, below, is the music control.
const QPointF Prev(140, 296), Next(884, 296), Help(838, 730), Exit(958, 730);
const QPointF Undo(475, 730), Save(596, 730), Print(717, 730), Toggle(58, 708);

// A point of page 1 inside a white region (the sky), in Image1's 640 x 480.
const QPoint Sky(320, 20);

} // namespace

// Each slot works on a new form whose movie clock is stopped; 29 stepped frames end the intro and
// open page 1. Clicks go to the movie, fills go to Image1, and the outcome is read from the
// bitmap, the page number or the frame a clip stands on. Starting programs, the time, printing and
// the screen size are replaced where a slot needs them.
class TstVividoProgram : public QObject {
    Q_OBJECT
private slots:
    void init() {
        TSettings::SetCurrent(TSettings());
        TSystem::RestoreDefaults();
        // No process is started: the file name without its folder and then the arguments are
        // appended to Started, and true reports success to the caller.
        TSystem::Hooks().StartProgram = [this](const QByteArray& f, const QStringList& a) {
            Started << QFile::decodeName(f).section('/', -1) << a;
            return true;
        };
        Started.clear();
        Errors.Install();
        Errors.Clear();
        Form = TForm::Create<vivido::TFrmMain>();
        Form->Swf->SetClockRunning(false);
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form));
    }
    void cleanup() {
        delete Form;
        // Reset here as well as in init, since some slots leave changed settings behind, also when
        // a check fails halfway.
        TSettings::SetCurrent(TSettings());
    }

    // Each press on "geri al" takes back one fill, down to the page as shown.
    void undoTakesBackEachFill() {
        Form->Swf->StepFrames(29);
        const QImage shown = Picture();
        // The handler is called directly with Image1 coordinates, so this slot tests the fill and
        // its undo without the mouse delivery. The brush is still the first colour.
        Form->Image1MouseDown(Form->Image1, TMouseButton::mbLeft, {}, Sky.x(), Sky.y());
        const QImage red = Picture();
        QVERIFY(red != shown);
        // Another colour is needed, or the second fill would leave the picture as it was and its
        // undo could not be seen.
        Click(BrushTips[4]);
        Form->Image1MouseDown(Form->Image1, TMouseButton::mbLeft, {}, Sky.x(), Sky.y());
        Click(Undo);
        QCOMPARE(Picture(), red);
        Click(Undo);
        QCOMPARE(Picture(), shown);
        // With nothing left to take back, one more press must change nothing.
        Click(Undo);
        QCOMPARE(Picture(), shown);
        QVERIFY(Errors.Messages.isEmpty());
    }

    // "kaydet" keeps the page in the pictures folder, the button confirms; where the
    // folder cannot be written the button shows it calmly and the page is as it was.
    void saveThroughThePanel() {
        QTemporaryDir dir;
        TSettings s;
        // The folder does not exist yet; saving has to create it.
        s.PicturesFolder = dir.filePath("Resimler");
        TSettings::SetCurrent(s);
        // A fixed time makes the file name predictable, since the name is built from it.
        Form->Now = [] { return QDateTime(QDate(2026, 5, 1), QTime(10, 0, 0)); };
        Form->Swf->StepFrames(29);
        Form->Image1MouseDown(Form->Image1, TMouseButton::mbLeft, {}, Sky.x(), Sky.y());
        const QImage coloured = Picture();
        Click(Save);
        const QString saved = dir.filePath("Resimler/Vivido 2026-05-01 10-00-00.png");
        QVERIFY(QFile::exists(saved));
        // QImage equality also asks for the same format, so the loaded PNG is converted before it
        // is compared.
        QCOMPARE(QImage(saved).convertToFormat(QImage::Format_RGB888), coloured);
        // Frame 2 begins the confirmation; a failed save goes to frame 26 instead, as the second
        // half of this slot shows.
        QCOMPARE(Form->Swf->CurrentFrame("save_mc"), 2);
        QVERIFY(Form->Swf->IsPlaying("save_mc"));

        // A path below an ordinary file can never become a folder, so this save fails whatever
        // rights the user has.
        s.PicturesFolder = saved + "/inside a file";
        // The form is not rebuilt, so the new folder must take effect at the next press.
        TSettings::SetCurrent(s);
        Form->Swf->StepFrames(48);
        Click(Save);
        QCOMPARE(Form->Swf->CurrentFrame("save_mc"), 26);
        QCOMPARE(Picture(), coloured);
        QVERIFY(Errors.Messages.isEmpty());
        // The failed save left no second file beside the first.
        QCOMPARE(QDir(dir.filePath("Resimler")).entryList(QDir::Files).size(), 1);
    }

    void printThroughThePanel_data() {
        QTest::addColumn<bool>("works");
        QTest::newRow("printed") << true;
        QTest::newRow("no printer") << false;
    }

    void printThroughThePanel() {
        QFETCH(bool, works);
        QList<QImage> printed;
        // Stands in for the printer: it keeps the picture and answers with the row's result. It
        // refers to locals of this slot, so it must not be called once the slot has returned.
        Form->PrintPicture = [&](const QImage& picture) {
            printed << picture;
            return TPagePrinter::TResult{works, works ? QString() : "there is no default printer"};
        };
        Form->Swf->StepFrames(29);
        Click(Print);
        QCOMPARE(printed.size(), 1);
        QCOMPARE(printed[0], Picture());
        // The clip shows success at 2 and failure at 26, and in neither case may an error message
        // appear.
        QCOMPARE(Form->Swf->CurrentFrame("print_mc"), works ? 2 : 26);
        QVERIFY(Errors.Messages.isEmpty());
    }

    // A classroom kiosk: no save, print or exit control, and the music starts off.
    void kioskSettings() {
        delete Form;
        TSettings s;
        s.Music = s.ShowSave = s.ShowPrint = s.ShowExit = false;
        TSettings::SetCurrent(s);
        Form = TForm::Create<vivido::TFrmMain>();
        Form->Swf->SetClockRunning(false);
        Form->show();
        Form->Swf->StepFrames(29);
        QCOMPARE(Form->PageNo(), 1);
        for (const char* hidden : {"btnSave", "btnPrint", "btnExit"})
            QVERIFY2(!Form->Swf->IsVisible(hidden), hidden);
        QVERIFY(Form->Swf->IsVisible("btnUndo"));
        QCOMPARE(Form->Swf->CurrentFrame("music_mc"), 2);
        QVERIFY(!TSound::Instance().MusicPlaying());
        // Created after the intro, so the command that opens the book is not counted.
        QSignalSpy commands(Form->Swf, &TShockwaveFlash::FSCommand);
        Click(Save);
        Click(Print);
        Click(Exit);
        QVERIFY(commands.isEmpty());
        emit Form->Swf->FSCommand("31", "31"); // a code from elsewhere changes nothing
        // Lets the event loop run, so that an exit which only posts its work would have destroyed
        // the form by the next check.
        QTest::qWait(10);
        QVERIFY(!Form.isNull());
        Click(Toggle); // the child may still turn the music on
        QCOMPARE(Form->Swf->CurrentFrame("music_mc"), 1);
    }

    // A teacher's pages follow the thirty in file-name order; one that is not a
    // picture is dropped without a word to the child; the arrows wrap round all.
    void teacherPages() {
        delete Form;
        QTemporaryDir data;
        // The program looks for this folder below XDG_DATA_HOME, which therefore has to be set
        // before the form is created.
        const QString folder = data.filePath("vivido/pages");
        QVERIFY(QDir().mkpath(folder));
        QImage drawing(800, 600, QImage::Format_RGB32);
        drawing.fill(Qt::white);
        QPainter p(&drawing);
        p.setPen(QPen(Qt::black, 6));
        // A circle 400 across in 800 x 600. Scaled by 0.8 to 640 x 480, its centre is (320, 240)
        // and its top (320, 80), the points read below.
        p.drawEllipse(200, 100, 400, 400);
        // The painter must let go of the image before it is saved.
        p.end();
        QVERIFY(drawing.save(folder + "/2 ball.png"));
        // The names test the order: by number, 2 comes before 10, while plain text order would put
        // "10 broken" first. The ball is thus page 31 and the broken file page 32.
        QFile broken(folder + "/10 broken.png");
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
        broken.close();
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        Form = TForm::Create<vivido::TFrmMain>();
        Form->Swf->SetClockRunning(false);
        Form->show();
        // Removed straight after the form is built, before a failing check could leave it set for
        // later slots.
        qunsetenv("XDG_DATA_HOME");
        Form->Swf->StepFrames(29);
        QCOMPARE(Form->PageTotal(), 32);
        // From page 1 this wraps to page 32, the broken file. That page is dropped, the total
        // falls to 31 and the ball, now last, is shown.
        Click(Prev);
        QCOMPARE(Form->PageNo(), 31); // the broken one is dropped, the ball shown
        QCOMPARE(Form->PageTotal(), 31);
        QCOMPARE(Picture().pixel(320, 240) & 0xFFFFFF, 0xFFFFFFu);
        QCOMPARE(Picture().pixel(320, 80) & 0xFFFFFF, 0x000000u);
        // Red inside the circle must stop at the outline, so (20, 20) outside it stays white.
        Form->Image1MouseDown(Form->Image1, TMouseButton::mbLeft, {}, 320, 240);
        QCOMPARE(Picture().pixel(320, 240) & 0xFFFFFF, 0xFF0000u);
        QCOMPARE(Picture().pixel(20, 20) & 0xFFFFFF, 0xFFFFFFu); // the outline held
        Click(Next);
        QCOMPARE(Form->PageNo(), 1);
        QVERIFY(Errors.Messages.isEmpty());
    }

    void introStartsTheBookOnce() {
        QSignalSpy commands(Form->Swf, &TShockwaveFlash::FSCommand);
        // One frame short of the end: no command, no page and a hidden panel, so the single frame
        // that follows is what opens the book.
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
        // The movie runs on well past the intro, and the opening command must not come again.
        Form->Swf->StepFrames(100);
        QCOMPARE(commands.size(), 1);
        QVERIFY(Errors.Messages.isEmpty());
    }

    void brushesSetTheFillColour_data() {
        QTest::addColumn<int>("n");
        // The number is padded to two digits, so the rows are named btn01 to btn10.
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
        // 20 frames and then 9 make the 29 of the intro, with the brushes pressed while Panel1 is
        // still hidden.
        Form->Swf->StepFrames(20);
        for (int n : brushes)
            Click(BrushTips[n]);
        QVERIFY(Form->Panel1->isHidden());
        Form->Swf->StepFrames(9);
        QCOMPARE(Form->PageNo(), 1);
        QCOMPARE(Form->Swf->CurrentFrame("renkler_mc"), colour);
        const QImage& page = Form->Image1->Bitmap();
        const QPoint white(page.width() / 2, 8);
        // The point must be white beforehand, or the colour found there later would not prove a
        // fill.
        QCOMPARE(page.pixel(white) & 0xFFFFFF, 0xFFFFFFu);
        QTest::mouseClick(Form->Image1, Qt::LeftButton, {}, white);
        // TColor and QRgb order their channels differently, so the colour is rebuilt from its
        // parts; the masks leave alpha out of the comparison.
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
        // An empty file marked executable is enough, because the StartProgram hook only records
        // the call.
        QFile help(dir.filePath("Dadude.exe"));
        QVERIFY(help.open(QIODevice::WriteOnly));
        help.close();
        help.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        // Places the program itself in the temporary folder, so the help program is found beside
        // it.
        TSystem::Hooks().ExecutablePath = [&] { return QFile::encodeName(dir.filePath("Vivido")); };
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
        // The pixel's centre as a fraction of the image, which finds the same spot at another
        // size: x = 20 of 640 gives 20.5 / 640 = 0.032, and times 900 that is pixel 28.
        const QPointF at((white.x() + 0.5) / Form->Image1->width(),
                         (white.y() + 0.5) / Form->Image1->height());
        // A different brush is chosen before the resize, so the check below can tell whether
        // remaking the green fill left brush 8 selected.
        Click(BrushTips[4]);
        TSystem::Hooks().ScreenSize = [] { return QSize(1920, 1080); };
        Form->ScreenChanged();
        // 1080 / 768 = 1.40625 turns the 640 x 480 picture into 900 x 675, and (1920 - 900) / 2 =
        // 510 centres it across the screen.
        QCOMPARE(Form->Panel1->geometry(), QRect(510, 203, 900, 675));
        QCOMPARE(Form->Image1->Bitmap().size(), QSize(900, 675));
        QCOMPARE(Form->PageNo(), 1);
        QCOMPARE(Form->Image1->Bitmap().pixel(int(at.x() * 900), int(at.y() * 675)), green);
        QCOMPARE(Form->Image1->Canvas().Brush.Color, vivido::TFrmMain::PaintColors[4]);
        // the fill made again can be taken back, and nothing more
        QVERIFY(Form->UndoFill());
        // Undo works at the new size too: the spot is white again, not merely the old picture
        // stretched.
        QCOMPARE(Form->Image1->Bitmap().pixel(int(at.x() * 900), int(at.y() * 675)),
                 qRgb(255, 255, 255));
        QVERIFY(!Form->UndoFill());
        // the next page starts uncoloured, at the new size
        Click(Next);
        QCOMPARE(Form->Image1->Bitmap().size(), QSize(900, 675));
        // Going back to the smaller screen, now on an uncoloured page, must give the 640 x 480
        // bitmap again.
        TSystem::Hooks().ScreenSize = [] { return QSize(1024, 768); };
        Form->ScreenChanged();
        QCOMPARE(Form->Image1->Bitmap().size(), QSize(640, 480));
        QVERIFY(Errors.Messages.isEmpty());
    }

    void exitEndsTheProgram() {
        Form->Swf->StepFrames(29);
        Click(Exit);
        // The form goes away through the event loop, so the check is repeated until the QPointer
        // turns null; cleanup then deletes nothing.
        QTRY_VERIFY(Form.isNull());
    }

private:
    QPoint WhitePoint() const {
        const QImage& page = Form->Image1->Bitmap();
        // Samples a coarse grid from (20, 20) in steps of 17, row by row, and returns the first
        // pure white pixel. A page without one gives (0, 0).
        for (int y = 20; y < page.height(); y += 17)
            for (int x = 20; x < page.width(); x += 17)
                if (page.pixel(x, y) == qRgb(255, 255, 255)) return {x, y};
        return {};
    }
    // Returned by value: QImage shares its data until one side is written to, so a picture kept
    // before a fill stays as it was.
    QImage Picture() const { return Form->Image1->Bitmap(); }
    void Click(QPointF stage) {
        QTest::mouseClick(Form->Swf, Qt::LeftButton, {}, Form->Swf->WidgetPoint(stage));
    }

    QPointer<vivido::TFrmMain> Form;
    QStringList Started;
    TErrorRecorder Errors;
};

PLATFORM_TEST_MAIN(TstVividoProgram)
#include "tst_vivido_program.moc"
