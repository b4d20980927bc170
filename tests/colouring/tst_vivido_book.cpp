/*
 * Sends the book numeric commands and mouse presses and compares page number, brush, picture and
 * recorded error messages with what they should be. The start, 20, steps to the next page and sets
 * a red brush; 22 and 21 page forward and back around 30 pages, and 1 to 10 choose a colour. Tests
 * of the book build their own TBook, so nothing carries over between them. Whole fills are checked
 * on page 2, whose boxes are known pixel by pixel: a test keeps the picture from before the press
 * and compares each pixel afterwards.
 */
#include "BookFixture.h"
#include "TGIFImage.h"

#include <QFile>
#include <QObject>

using book::TBook;

namespace {

const QSize WorkArea(640, 480); // the 500 x 375 work area on a 1024 x 768 screen
// Command 8's colour. The start sets red, so a green fill also shows that the command took effect.
const QColor Green = QColor(51, 160, 44);

// The regions of the fill page G002, as make_pages.py draws them.
enum TRegion {
    rgNothing,
    rgBoxA,       // white inside the 3-pixel frame 100..299
    rgInnerLight, // light grey run y = 103, x = 103..296
    rgDarkRun,    // dark grey run x = 103, y = 104..296
    rgOuterLight, // light grey run y = 99, x = 100..299, outside box A
    rgUpperHalf,  // box B's inside above its diagonal
    rgLowerHalf,  // and below it
    rgBoxC,       // white inside the 2-pixel frame 100..199 x 350..429
    rgOutside     // the white around the boxes
};

bool Within(int x, int y, int x0, int y0, int x1, int y1) {
    return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

bool InRegion(TRegion region, int x, int y) {
    switch (region) {
    case rgNothing:
        return false;
    case rgBoxA:
        // The frame's inside starts at 103, but the grey runs take row and column 103, so white
        // starts at 104.
        return Within(x, y, 104, 104, 296, 296);
    case rgInnerLight:
        return Within(x, y, 103, 103, 296, 103);
    case rgDarkRun:
        return Within(x, y, 103, 104, 103, 296);
    case rgOuterLight:
        return Within(x, y, 100, 99, 299, 99);
    case rgUpperHalf:
        // The strict comparisons leave the diagonal in neither half: (500, 150) gives 148 > 48 and
        // is upper, (400, 250) gives 48 < 148 and is lower, (400, 150) gives 48 on both sides and
        // is outline.
        return Within(x, y, 352, 102, 547, 297) && x - 352 > y - 102;
    case rgLowerHalf:
        return Within(x, y, 352, 102, 547, 297) && x - 352 < y - 102;
    case rgBoxC:
        return Within(x, y, 102, 352, 197, 427);
    case rgOutside:
        // Box A is cut out from y = 99, one above its frame, because the outer light grey run lies
        // there.
        return !Within(x, y, 100, 99, 299, 299) && !Within(x, y, 350, 100, 549, 299) &&
               !Within(x, y, 100, 350, 199, 429);
    }
    return false;
}

// Every pixel of the region has the brush colour, every other one is as before.
void VerifyFilled(const QImage& before, const QImage& after, TRegion region, QColor brush) {
    QCOMPARE(after.size(), before.size());
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            const QRgb expected = InRegion(region, x, y) ? brush.rgb() : before.pixel(x, y);
            if (after.pixel(x, y) != expected)
                QFAIL(qPrintable(QString("pixel %1,%2 is %3, expected %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(after.pixel(x, y) & 0xFFFFFF, 6, 16, QChar('0'))
                                     .arg(expected & 0xFFFFFF, 6, 16, QChar('0'))));
        }
}

// Counts the paint events sent to the widget it is installed on. Returning false passes the event
// on, so the widget still paints.
struct TPaintCounter : QObject {
    int Paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        Paints += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

class TestVividoBook : public QObject {
    Q_OBJECT

private slots:
    void fixturePages_data();
    void fixturePages();
    void beforeTheStart();
    void start();
    void paging_data();
    void paging();
    void startAgainResetsRed();
    void colourCommands_data();
    void colourCommands();
    void codesThatDoNothing_data();
    void codesThatDoNothing();
    void presses_data();
    void presses();
    void everyButtonFillsAlike_data();
    void everyButtonFillsAlike();
    void secondPressOfADoubleClickFills();
    void recolouringAndWhite();
    void returningShowsThePageUncoloured();
    void picturesReachTheScreen();
    void missingPage();
    void rejectedPage();
    void startOntoAMissingPage();
};

// Page 5 is left out because it cannot be decoded, and 6, 28 and 29 because they are not there;
// the error tests below count on both.
void TestVividoBook::fixturePages_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QSize>("size");
    QTest::newRow("G001") << 1 << QSize(641, 481);
    QTest::newRow("G002") << 2 << QSize(640, 480);
    QTest::newRow("G003") << 3 << QSize(715, 488);
    QTest::newRow("G004") << 4 << QSize(640, 480);
    QTest::newRow("G030") << 30 << QSize(638, 478);
}

// The fixtures have the pages' form: GIF89a, four-colour palette, the two
// greys, black and white only.
void TestVividoBook::fixturePages() {
    QFETCH(int, page);
    QFETCH(QSize, size);
    QFile file(book::PagePath(page));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    QVERIFY(data.startsWith("GIF89a"));
    // 0x91 is 1 001 0 001 in bits: a table is present, 1 + 1 bits of resolution, and 2 << 1 = 4
    // entries.
    QCOMPARE(uchar(data[10]), uchar(0x91)); // global table of 4 entries, resolution 2 bits
    TGIFImage gif;
    gif.LoadFromData(data);
    QCOMPARE(gif.Picture().size(), size);
    const QSet<QRgb> palette{0x666666, 0xC0C0C0, 0x000000, 0xFFFFFF};
    QVERIFY(book::Colours(gif.Picture()).subtract(palette).isEmpty());
}

void TestVividoBook::beforeTheStart() {
    TBook b;
    QCOMPARE(b.Form->PageNo(), 0);
    QVERIFY(!b.Form->Panel1->isVisible());
    QVERIFY(!b.Form->Swf2->isVisible());
    QCOMPARE(b.Brush(), TColor(0xFFFFFF));
    // The canvas's bitmap is made at the control's size on first use.
    QCOMPARE(b.Image()->size(), WorkArea);
    QCOMPARE(b.Picture().size(), WorkArea);
    QCOMPARE(b.Picture().format(), QImage::Format_RGB888);
}

void TestVividoBook::start() {
    TBook b;
    b.Command("20");
    QCOMPARE(b.Form->PageNo(), 1);
    QVERIFY(b.Form->Panel1->isVisible());
    QVERIFY(b.Form->Swf2->isVisible());
    // TColor holds red in the lowest byte and blue in the highest of three, so this is red.
    QCOMPARE(b.Brush(), TColor(0x0000FF));
    // G001 is 641 x 481: squeezed into 640 x 480.
    QCOMPARE(b.Picture(), book::ExpectedPicture(1, WorkArea));
    QVERIFY(b.Errors.Messages.isEmpty());
}

void TestVividoBook::paging_data() {
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("started");
    QTest::newRow("next") << QStringList{"20", "22"} << 2 << true;
    QTest::newRow("previous on 1 wraps to 30") << QStringList{"20", "21"} << 30 << true;
    QTest::newRow("next on 30 wraps to 1") << QStringList{"20", "21", "22"} << 1 << true;
    QTest::newRow("previous after next") << QStringList{"20", "22", "22", "21"} << 2 << true;
    // The number starts at 0, so stepping back wraps to 30, while the panel stays hidden until 20
    // arrives.
    QTest::newRow("previous before the start draws 30 unseen") << QStringList{"21"} << 30 << false;
    QTest::newRow("the start then shows 1") << QStringList{"21", "20"} << 1 << true;
    QTest::newRow("next before the start") << QStringList{"22", "22"} << 2 << false;
    // The start steps on from the current page and does not go to page 1 as such; it gets there
    // from 0, or from 30 by wrapping, as in the row with 21 and 20.
    QTest::newRow("a second start shows the next page") << QStringList{"20", "20"} << 2 << true;
    QTest::newRow("commands with blanks and sign") << QStringList{" 20", "+22"} << 2 << true;
}

void TestVividoBook::paging() {
    QFETCH(QStringList, commands);
    QFETCH(int, page);
    QFETCH(bool, started);
    TBook b;
    b.Commands(commands);
    QCOMPARE(b.Form->PageNo(), page);
    QCOMPARE(b.Form->Panel1->isVisible(), started);
    QCOMPARE(b.Picture(), book::ExpectedPicture(page, WorkArea));
    QVERIFY(b.Errors.Messages.isEmpty());
}

void TestVividoBook::startAgainResetsRed() {
    TBook b;
    b.Commands({"5", "20"});
    QCOMPARE(b.Brush(), TColor(0x0000FF));
    b.Command("3");
    // Plum, 112, 53, 102, is 0x70, 0x35, 0x66, here in reverse order.
    QCOMPARE(b.Brush(), TColor(0x663570));
    b.Command("20");
    QCOMPARE(b.Form->PageNo(), 2);
    QCOMPARE(b.Brush(), TColor(0x0000FF));
}

void TestVividoBook::colourCommands_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("1 red") << "1" << QColor(255, 0, 0);
    QTest::newRow("2 orange") << "2" << QColor(255, 127, 0);
    QTest::newRow("3 plum") << "3" << QColor(112, 53, 102);
    QTest::newRow("4 blue") << "4" << QColor(10, 80, 161);
    QTest::newRow("5 lavender") << "5" << QColor(145, 155, 201);
    QTest::newRow("6 pink") << "6" << QColor(251, 192, 223);
    QTest::newRow("7 yellow") << "7" << QColor(255, 255, 0);
    QTest::newRow("8 green") << "8" << QColor(51, 160, 44);
    QTest::newRow("9 light blue") << "9" << QColor(139, 211, 229);
    QTest::newRow("10 white") << "10" << QColor(255, 255, 255);
    QTest::newRow("hexadecimal 0x8 is green") << "0x8" << QColor(51, 160, 44);
}

// The colour sets the brush and is what a press paints with.
void TestVividoBook::colourCommands() {
    QFETCH(QString, code);
    QFETCH(QColor, colour);
    TBook b;
    b.Commands({"20", "22"});
    // Orange goes first because the start leaves the brush red: without it the row for 1 would
    // pass even if the command did nothing.
    b.Command("2");
    b.Command(code);
    QCOMPARE(b.Brush(), FromQColor(colour));
    b.Press({200, 200});
    QCOMPARE(b.Picture().pixelColor(200, 200), colour);
}

void TestVividoBook::codesThatDoNothing_data() {
    QTest::addColumn<QString>("code");
    // The codes lie beside the ranges 1 to 10 and 20 to 22, are negative or are no numbers. A
    // trailing blank spoils "20 ", though a leading one is accepted in paging, and 2147483648 is
    // one above the largest int.
    for (const char* code : {"0", "11", "12", "19", "23", "29", "32", "33", "100", "-1", "-20",
                             "-22", "abc", "", "20 ", "2147483648"})
        QTest::newRow(qPrintable(QString("\"%1\"").arg(code))) << QString(code);
}

void TestVividoBook::codesThatDoNothing() {
    QFETCH(QString, code);
    TBook b;
    // Page, brush and picture are moved off their starting values first, so a code that resets one
    // of them is noticed.
    b.Commands({"20", "22", "4"});
    b.Press({200, 200});
    const QImage before = b.Picture();
    b.Command(code);
    QCOMPARE(b.Form->PageNo(), 2);
    QCOMPARE(b.Brush(), TColor(0xA1500A));
    QCOMPARE(b.Picture(), before);
    QVERIFY(b.Form->Swf2->isVisible());
    QVERIFY(b.Errors.Messages.isEmpty());
}

void TestVividoBook::presses_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("region");
    QTest::newRow("black frame") << QPoint(101, 150) << int(rgNothing);
    QTest::newRow("black diagonal") << QPoint(400, 150) << int(rgNothing);
    QTest::newRow("white in a box, up to the outline") << QPoint(200, 200) << int(rgBoxA);
    // Grey touches this pixel on the left and above, yet the fill must take the white only.
    QTest::newRow("white next to the grey runs") << QPoint(104, 104) << int(rgBoxA);
    QTest::newRow("white around the boxes") << QPoint(10, 10) << int(rgOutside);
    QTest::newRow("white at the bitmap's far corner") << QPoint(639, 479) << int(rgOutside);
    QTest::newRow("light grey run inside") << QPoint(296, 103) << int(rgInnerLight);
    QTest::newRow("light grey run outside") << QPoint(100, 99) << int(rgOuterLight);
    QTest::newRow("dark grey run") << QPoint(103, 200) << int(rgDarkRun);
    QTest::newRow("above a diagonal") << QPoint(500, 150) << int(rgUpperHalf);
    QTest::newRow("below a diagonal") << QPoint(400, 250) << int(rgLowerHalf);
    QTest::newRow("a small box") << QPoint(150, 390) << int(rgBoxC);
}

// A fill takes the connected pixels of the pressed colour and stops at other colours, so the grey
// runs are regions of their own; pressing black changes nothing.
void TestVividoBook::presses() {
    QFETCH(QPoint, at);
    QFETCH(int, region);
    TBook b;
    b.Commands({"20", "22", "8"});
    const QImage before = b.Picture();
    QCOMPARE(before, book::ExpectedPicture(2, WorkArea)); // G002 is shown 1:1
    b.Press(at);
    VerifyFilled(before, b.Picture(), TRegion(region), Green);
}

void TestVividoBook::everyButtonFillsAlike_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("left") << int(Qt::LeftButton) << false;
    QTest::newRow("right") << int(Qt::RightButton) << false;
    QTest::newRow("middle") << int(Qt::MiddleButton) << false;
    QTest::newRow("double left") << int(Qt::LeftButton) << true;
    QTest::newRow("double right") << int(Qt::RightButton) << true;
}

void TestVividoBook::everyButtonFillsAlike() {
    QFETCH(int, button);
    QFETCH(bool, doubleClick);
    TBook b;
    b.Commands({"20", "22", "8"});
    const QImage before = b.Picture();
    // The double click helper sends an ordinary press before the double-click event, so the second
    // fill meets an area that is green already and must leave it so.
    if (doubleClick)
        QTest::mouseDClick(b.Image(), Qt::MouseButton(button), Qt::NoModifier, {200, 200});
    else
        b.Press({200, 200}, Qt::MouseButton(button));
    VerifyFilled(before, b.Picture(), rgBoxA, Green);
}

// The second press of a double click arrives as its own event and fills with
// the colour of the moment.
void TestVividoBook::secondPressOfADoubleClickFills() {
    TBook b;
    b.Commands({"20", "22", "8"});
    const QImage before = b.Picture();
    const QPoint at(500, 150);
    // Sent with no press before it, the double-click event must do the fill by itself. sendEvent
    // delivers at once, so the picture can be compared right after.
    QMouseEvent second(QEvent::MouseButtonDblClick, at, b.Image()->mapToGlobal(at), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(b.Image(), &second);
    VerifyFilled(before, b.Picture(), rgUpperHalf, Green);
}

void TestVividoBook::recolouringAndWhite() {
    TBook b;
    b.Commands({"20", "22"});
    const QImage page = b.Picture();
    b.Press({200, 200});
    b.Command("7");
    b.Press({150, 150}); // the red area again, now yellow
    VerifyFilled(page, b.Picture(), rgBoxA, QColor(255, 255, 0));
    b.Command("10");
    // The white fill starts at the box's last white pixel. As the area was white to begin with,
    // the picture must equal the page again.
    b.Press({296, 296});
    QCOMPARE(b.Picture(), page);
}

void TestVividoBook::returningShowsThePageUncoloured() {
    TBook b;
    b.Commands({"20", "22"});
    b.Press({200, 200});
    b.Press({10, 10});
    // Without this check the last comparison would also hold if the presses had painted nothing.
    QVERIFY(b.Picture() != book::ExpectedPicture(2, WorkArea));
    b.Commands({"22", "21"});
    QCOMPARE(b.Form->PageNo(), 2);
    QCOMPARE(b.Picture(), book::ExpectedPicture(2, WorkArea));
}

// A page is painted before the command returns; a fill is painted with the
// next round of events.
void TestVividoBook::picturesReachTheScreen() {
    TBook b;
    b.Command("20");
    QVERIFY(QTest::qWaitForWindowExposed(b.Form));
    // Paints still waiting from the start are handled first, or they would be counted below.
    QApplication::processEvents();
    TPaintCounter counter;
    b.Image()->installEventFilter(&counter);
    b.Command("22");
    // No events are processed between command and check, so the paint must have happened inside
    // the command.
    QCOMPARE(counter.Paints, 1);
    b.Press({200, 200});
    QTRY_COMPARE(counter.Paints, 2);
    // grab() renders the widget again, so it has to come after the counting.
    QCOMPARE(b.Image()->grab().toImage().convertToFormat(QImage::Format_RGB888), b.Picture());
}

void TestVividoBook::missingPage() {
    TBook b;
    b.Commands({"20", "21"}); // page 30
    // The fill makes the shown picture differ from page 30 as loaded, so the comparison below
    // proves that the coloured picture stayed, not a fresh copy.
    b.Press({10, 10});
    const QImage shown = b.Picture();
    b.Command("21");
    QCOMPARE(b.Errors.Messages, QStringList{"Resource G029 not found."});
    QCOMPARE(b.Errors.Captions, QStringList{"Vivido Kitabı"});
    QCOMPARE(b.Form->PageNo(), 29);
    QCOMPARE(b.Picture(), shown);
    // The next command counts on from the new value.
    b.Command("21");
    QCOMPARE(b.Errors.Messages.last(), QString("Resource G028 not found."));
    QCOMPARE(b.Form->PageNo(), 28);
    // The first 22 goes to 29 and gives the third error, the second loads 30 afresh, without the
    // fill.
    b.Commands({"22", "22"});
    QCOMPARE(b.Form->PageNo(), 30);
    QCOMPARE(b.Errors.Messages.size(), 3);
    QCOMPARE(b.Picture(), book::ExpectedPicture(30, WorkArea));
}

void TestVividoBook::rejectedPage() {
    TBook b;
    b.Commands({"20", "22", "22", "22"}); // page 4
    const QImage shown = b.Picture();
    b.Command("22");
    QCOMPARE(b.Errors.Messages, QStringList{"Invalid GIF image: Unable to read image data."});
    QCOMPARE(b.Errors.Captions, QStringList{"Vivido Kitabı"});
    QCOMPARE(b.Form->PageNo(), 5);
    QCOMPARE(b.Picture(), shown);
    b.Command("22");
    QCOMPARE(b.Errors.Messages.last(), QString("Resource G006 not found."));
    QCOMPARE(b.Form->PageNo(), 6);
    QCOMPARE(b.Picture(), shown);
    // The book goes on: presses still fill the picture that is shown.
    b.Press({5, 5});
    QCOMPARE(b.Picture().pixelColor(5, 5), QColor(255, 0, 0));
    // The way back leads through page 5, which fails again, to page 4; the red fill is gone
    // because the page is loaded anew.
    b.Commands({"21", "21"});
    QCOMPARE(b.Form->PageNo(), 4);
    QCOMPARE(b.Picture(), book::ExpectedPicture(4, WorkArea));
}

// The start's steps after the failing page are not done: the banner stays hidden.
void TestVividoBook::startOntoAMissingPage() {
    TBook b;
    // Page 4 is drawn before the start, and plum is chosen so that the change to red shows.
    b.Commands({"22", "22", "22", "22", "3"});
    QCOMPARE(b.Form->PageNo(), 4);
    // The start moves to page 5, which cannot be decoded. Panel and red brush are set before the
    // load and stay in place; the banner would come after it.
    b.Command("20");
    QCOMPARE(b.Errors.Messages, QStringList{"Invalid GIF image: Unable to read image data."});
    QCOMPARE(b.Form->PageNo(), 5);
    QVERIFY(b.Form->Panel1->isVisible());
    QCOMPARE(b.Brush(), TColor(0x0000FF));
    QVERIFY(!b.Form->Swf2->isVisible());
    QCOMPARE(b.Picture(), book::ExpectedPicture(4, WorkArea));
}

PLATFORM_TEST_MAIN(TestVividoBook)
#include "tst_vivido_book.moc"
