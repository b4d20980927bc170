/*
 * Creates test forms through TForm::Create and checks their geometry, the order of their children,
 * their reaction to movie commands and their handling of an error during creation. Tests replace
 * functions in TSystem::Hooks() to pretend a screen size or to catch a program start, and emit
 * FSCommand on form->Swf in place of a movie. Codes then holds the commands passed on to the form.
 * With REAL_SCREEN_ONLY defined, the one test left measures the actual screen.
 */
#include "TPanel.h"
#include "TShockwaveFlash.h"
#include "TSystem.h"
#include "TTestForm.h"
#include "TestMain.h"

#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>

class TstMainForm : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test and each data row. The hooks set by tests capture locals
    // by reference, so they must be dropped before the next form asks them anything.
    void init() {
        TSystem::RestoreDefaults();
        Errors.Install();
        Errors.Clear();
    }
    void layoutOnRealScreen();
#ifndef REAL_SCREEN_ONLY
    void layout_data();
    void layout();
    void followsScreenChange();
    void stacking();
    void commands_data();
    void commands();
    void helpStartsWithTopic();
    void exitClosesAtOnce();
    void errorInCreateIsShownAndFormStillUsable();
#endif

private:
    TErrorRecorder Errors;
};

namespace {

// One expected layout in window pixels. At 1280x1024 the scale is 1280 / 1024 = 1.25, the stage is
// 960 high and leaves bands of 32, so the panel's top is 144 * 1.25 + 32 = 212.
struct TLayout {
    QSize Screen;
    QRect Panel;
    QRect Banner;
};

// The expected layouts for the screens the program is used on: the work area on the panel's
// hole, the banner on its stage place (TScreenLayout's table has more).
const TLayout Layouts[] = {
    {{640, 480}, {120, 90, 400, 300}, {534, 24, 90, 45}},
    {{800, 600}, {150, 113, 500, 375}, {668, 30, 112, 56}},
    {{1024, 768}, {192, 144, 640, 480}, {855, 38, 143, 72}},
    {{1152, 864}, {216, 162, 720, 540}, {962, 43, 161, 81}},
    {{1280, 1024}, {240, 212, 800, 600}, {1069, 80, 179, 90}},
    {{1366, 768}, {363, 144, 640, 480}, {1026, 38, 143, 72}},
    {{2560, 1080}, {830, 203, 900, 675}, {1762, 54, 202, 101}},
    {{1080, 1920}, {203, 707, 675, 506}, {902, 596, 151, 75}},
};

// A failed check returns from this helper and not from its caller, so callers do nothing after it.
void CheckLayout(const TLayout& e) {
    QPointer<TTestForm> form = TForm::Create<TTestForm>();
    QCOMPARE(form->geometry(), QRect(QPoint(0, 0), e.Screen));
    QCOMPARE(form->Swf->geometry(), QRect(QPoint(0, 0), e.Screen));
    QCOMPARE(form->Panel1->geometry(), e.Panel);
    QCOMPARE(form->Swf2->geometry(), e.Banner);
    // isHidden() is false for a child that is invisible merely because its parent has not been
    // shown, so this proves that the panel was hidden explicitly.
    QVERIFY(form->Panel1->isHidden());
    QVERIFY(form->Swf2->isHidden());
    QVERIFY(form->Panel1->DoubleBuffered);
    QVERIFY(form->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(form->Swf2->Movie().endsWith("/banner.swf"));
    QVERIFY(form->CreatedWork);
    delete form;
}

} // namespace

void TstMainForm::layoutOnRealScreen() {
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    for (const TLayout& e : Layouts)
        if (e.Screen == screen) return CheckLayout(e);
    // A screen size without a row in the table is no failure, so the test is skipped.
    QSKIP("no expected layout for this screen size");
}

#ifndef REAL_SCREEN_ONLY

void TstMainForm::layout_data() {
    // The column holds an index into Layouts, which spares registering TLayout as a metatype.
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(Layouts)); ++i) {
        const QSize s = Layouts[i].Screen;
        QTest::newRow(qPrintable(QString("%1x%2").arg(s.width()).arg(s.height()))) << i;
    }
}

void TstMainForm::layout() {
    QFETCH(int, row);
    const TLayout& e = Layouts[row];
    // Must be set before CheckLayout, since the form takes its size while it is being created.
    TSystem::Hooks().ScreenSize = [&] { return e.Screen; };
    CheckLayout(e);
}

// A projector plugged in: the window follows the new size, the work area keeps its content.
void TstMainForm::followsScreenChange() {
    QSize screen(1024, 768);
    // Captured by reference: assigning to screen below is what changes the hook's answer.
    TSystem::Hooks().ScreenSize = [&] { return screen; };
    std::unique_ptr<TTestForm> form(TForm::Create<TTestForm>());
    QCOMPARE(form->Resized, 0);
    form->ScreenChanged();
    QCOMPARE(form->Resized, 0); // the same size: nothing to do
    screen = QSize(1920, 1080);
    form->ScreenChanged();
    QCOMPARE(form->geometry(), QRect(0, 0, 1920, 1080));
    QCOMPARE(form->Swf->geometry(), QRect(0, 0, 1920, 1080));
    // The scale is 1080 / 768 = 1.40625, so the stage is 1440 wide with bands of 240 at the sides.
    // That gives 192 * 1.40625 + 240 = 510 for the left edge and 640 * 1.40625 = 900 for the
    // width.
    QCOMPARE(form->Panel1->geometry(), QRect(510, 203, 900, 675));
    QCOMPARE(form->Swf2->geometry(), QRect(1442, 54, 202, 101));
    QCOMPARE(form->Resized, 1);
}

void TstMainForm::stacking() {
    std::unique_ptr<TTestForm> form(TForm::Create<TTestForm>());
    // Qt keeps sibling widgets in this list from bottom to top, so the order found is the stacking
    // order: the main movie, the panel, then the banner.
    const QObjectList kids = form->children();
    QList<QWidget*> widgets;
    for (QObject* o : kids)
        if (auto* w = qobject_cast<QWidget*>(o)) widgets << w;
    QCOMPARE(widgets, (QList<QWidget*>{form->Swf, form->Panel1, form->Swf2}));
}

void TstMainForm::commands_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("args");
    // What the form must have received. Text that is not a number arrives as code 0 instead of
    // being dropped.
    QTest::addColumn<QList<int>>("codes");
    const QList<int> start{20};
    QTest::newRow("20") << "20"
                        << "20" << start;
    QTest::newRow("leading blank") << " 20"
                                   << "" << start;
    QTest::newRow("plus") << "+20"
                          << "x" << start;
    // A dollar sign marks hexadecimal: 1 * 16 + 4 = 20.
    QTest::newRow("dollar hex") << "$14"
                                << "" << start;
    QTest::newRow("0x hex") << "0x14"
                            << "" << start;
    QTest::newRow("args ignored") << "22"
                                  << "whatever it says" << QList<int>{22};
    // Blanks are accepted in front of the number but not behind it.
    QTest::newRow("trailing blank") << "20 "
                                    << "20" << QList<int>{0};
    QTest::newRow("empty") << ""
                           << "" << QList<int>{0};
    QTest::newRow("letters") << "abc"
                             << "" << QList<int>{0};
    // Larger than a 32-bit int can hold (2147483647), so it counts as no number and is not cut
    // down to some other code.
    QTest::newRow("out of range") << "99999999999"
                                  << "" << QList<int>{0};
    // Unicode classes these as digits, but they are not ASCII and must not be read as 20.
    QTest::newRow("wide digits") << QString::fromUtf8("２０") << "" << QList<int>{0};
}

void TstMainForm::commands() {
    QFETCH(QString, command);
    QFETCH(QString, args);
    QFETCH(QList<int>, codes);
    std::unique_ptr<TTestForm> form(TForm::Create<TTestForm>());
    emit form->Swf->FSCommand(command, args);
    QCOMPARE(form->Codes, codes);
}

void TstMainForm::helpStartsWithTopic() {
    // Blanks and shell characters in the path show that it reaches StartProgram in one piece.
    // QTemporaryDir replaces the final X's to make the name unique.
    QTemporaryDir dir("vt help $(x) ;-XXXXXX");
    QFile exe(dir.filePath("Dadude.exe"));
    QVERIFY(exe.open(QIODevice::WriteOnly));
    exe.close();
    exe.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    // The help program is looked for beside the running one, so this path leads to the file just
    // made.
    TSystem::Hooks().ExecutablePath = [&] { return QFile::encodeName(dir.filePath("Vivido")); };
    QStringList started;
    // Records the file and its arguments instead of starting anything, and reports success.
    TSystem::Hooks().StartProgram = [&](const QByteArray& f, const QStringList& a) {
        started << QFile::decodeName(f) << a;
        return true;
    };
    std::unique_ptr<TTestForm> form(TForm::Create<TTestForm>());
    emit form->Swf->FSCommand("30", "30");
    emit form->Swf->FSCommand("30", "30");
    QCOMPARE(started, QStringList({exe.fileName(), "2", exe.fileName(), "2"}));
    // Command 30 is handled before it gets to the form's own commands, so no code is recorded.
    QVERIFY(form->Codes.isEmpty());
}

void TstMainForm::exitClosesAtOnce() {
    // The form deletes itself on exit. QPointer turns null then, whereas a unique_ptr would delete
    // it a second time.
    QPointer<TTestForm> form = TForm::Create<TTestForm>();
    form->show();
    emit form->Swf->FSCommand("31", "31");
    // Runs the event loop while waiting, as the deletion need not have happened when emit returns.
    QTRY_VERIFY(form.isNull());
    QVERIFY(Errors.Messages.isEmpty());
}

void TstMainForm::errorInCreateIsShownAndFormStillUsable() {
    // The argument makes creation fail partway; the error is reported to the recorder, and Create
    // still returns a form.
    std::unique_ptr<TTestForm> form(TForm::Create<TTestForm>(true));
    QCOMPARE(Errors.Messages, QStringList{"Resource TANGRAM_TAN not found."});
    QVERIFY(!form->CreatedWork);
    // Commands must still get through after the failed creation.
    emit form->Swf->FSCommand("22", "22");
    QCOMPARE(form->Codes, QList<int>{22});
}

#endif

PLATFORM_TEST_MAIN(TstMainForm)
#include "tst_mainform.moc"
