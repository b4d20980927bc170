/*
 * Checks the layer between the programs and the system: number parsing, rounding, scaling,
 * resources, errors raised in event handlers, sound and the heap. Functions ending in _data fill
 * tables that QtTest feeds, row by row, to the test of the same name without the ending. Before
 * each row init resets the system defaults and the error recorder, so a replaced hook or a
 * recorded message does not reach the next row. The memory resource, the sound recorder and the
 * heap tricks are put back by the tests that change them. The two heap tests skip themselves where
 * the allocator, the system or the page size is not the one they measure.
 */
#include "Arith.h"
#include "EPlatformError.h"
#include "ScaleControls.h"
#include "StrToInt.h"
#include "TAlign.h"
#include "TApplication.h"
#include "THeap.h"
#include "TPaintBox.h"
#include "TResourceStream.h"
#include "TSound.h"
#include "TSystem.h"
#include "TestMain.h"

#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#ifdef __linux__
#include <unistd.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// A control whose press handler raises, as a failing platform call would.
class TRaisingBox : public TPaintBox {
public:
    int Presses = 0;

protected:
    // Counts first and raises after, so a press is counted even though the handler never finishes.
    void MouseDown(TMouseButton, TShiftState, int, int) override {
        ++Presses;
        throw EPlatformError("Resource G031 not found");
    }
};

} // namespace

class TstPlatform : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this before every test function and again for each data row. Without the Clear,
    // messages of an earlier test would be counted in the next.
    void init() {
        TSystem::RestoreDefaults();
        Errors.Install();
        Errors.Clear();
    }

    void strictParse_data();
    void strictParse();
    void roundHalfEven_data();
    void roundHalfEven();
    void mulDiv_data();
    void mulDiv();
    void fullStop_data();
    void fullStop();
    void resourcesIgnoreCase();
    void memoryResourcesComeFirst();
    void missingResourceRaises();
    void errorAtEventBoundaryIsShownAndLoopGoesOn();
    void scaleControlsNestedAndAligned();
    void exeFolderEndsWithSeparator();
    void screenDepthsTheProgramsDrawOn_data();
    void screenDepthsTheProgramsDrawOn();
    void messageBeepPlaysTheProgramsOwnSound();
    void largeBlocksKeepMappingsOfTheirOwn();
    void discardKeepsWhatLiesAround_data();
    void discardKeepsWhatLiesAround();

private:
    TErrorRecorder Errors;
};

// For text that is no number the value column holds 0, the result StrToIntOrZero must give. Blanks
// may lead but not trail, and a tab does not count as a blank.
void TstPlatform::strictParse_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<int>("value");
    QTest::newRow("decimal") << QByteArray("20") << true << 20;
    QTest::newRow("leading blank") << QByteArray(" 20") << true << 20;
    QTest::newRow("plus") << QByteArray("+20") << true << 20;
    QTest::newRow("minus") << QByteArray("-7") << true << -7;
    QTest::newRow("dollar hex") << QByteArray("$14") << true << 20;
    QTest::newRow("x hex") << QByteArray("x14") << true << 20;
    QTest::newRow("0x hex") << QByteArray("0x14") << true << 20;
    // The sign stands before the hex prefix: minus, then $10 = 16, gives -16.
    QTest::newRow("negative hex") << QByteArray("-$10") << true << -16;
    QTest::newRow("max") << QByteArray("2147483647") << true << 2147483647;
    // The digits 2147483648 fit only with a minus before them; the row "just above max" has the
    // same digits unsigned and must fail. A range check on the digits alone would get one of the
    // two wrong.
    QTest::newRow("min") << QByteArray("-2147483648") << true << int(-2147483648LL);
    QTest::newRow("leading zeros") << QByteArray("007") << true << 7;
    QTest::newRow("trailing blank") << QByteArray("20 ") << false << 0;
    QTest::newRow("empty") << QByteArray("") << false << 0;
    QTest::newRow("blanks only") << QByteArray("   ") << false << 0;
    QTest::newRow("letters") << QByteArray("abc") << false << 0;
    QTest::newRow("digits then letters") << QByteArray("12abc") << false << 0;
    QTest::newRow("too large") << QByteArray("99999999999") << false << 0;
    QTest::newRow("just above max") << QByteArray("2147483648") << false << 0;
    // 4294967295 is above the largest int and must be refused, not wrapped round to -1.
    QTest::newRow("hex too large") << QByteArray("$FFFFFFFF") << false << 0;
    QTest::newRow("sign only") << QByteArray("-") << false << 0;
    QTest::newRow("two signs") << QByteArray("+-1") << false << 0;
    QTest::newRow("prefix only") << QByteArray("0x") << false << 0;
    QTest::newRow("tab before") << QByteArray("\t5") << false << 0;
    QTest::newRow("decimal point") << QByteArray("2.0") << false << 0;
}

void TstPlatform::strictParse() {
    QFETCH(QByteArray, text);
    QFETCH(bool, isNumber);
    QFETCH(int, value);
    const auto parsed = TryStrToInt(text);
    QCOMPARE(parsed.has_value(), isNumber);
    QCOMPARE(StrToIntOrZero(text), value);
    // Latin-1 turns each byte into the character of the same number, so the text overload gets the
    // same input and must agree with the byte one.
    QCOMPARE(StrToIntOrZero(QString::fromLatin1(text)), value);
}

// Exact halves go to the even neighbour: 1.5 and 2.5 both give 2. The values just beside 2.5 show
// that only a true half is treated so.
void TstPlatform::roundHalfEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("rounded");
    QTest::newRow("1.5") << 1.5 << qint64(2);
    QTest::newRow("2.5") << 2.5 << qint64(2);
    QTest::newRow("-2.5") << -2.5 << qint64(-2);
    QTest::newRow("-1.5") << -1.5 << qint64(-2);
    QTest::newRow("2.4999") << 2.4999 << qint64(2);
    QTest::newRow("2.5001") << 2.5001 << qint64(3);
    QTest::newRow("350") << 350.0 << qint64(350);
}

void TstPlatform::roundHalfEven() {
    QFETCH(double, value);
    QFETCH(qint64, rounded);
    QCOMPARE(RoundHalfEven(value), rounded);
}

void TstPlatform::mulDiv_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("result");
    QTest::newRow("exact") << 500 << 128 << 100 << 640;
    // 668 * 128 = 85504, and a hundredth of that is 855.04.
    QTest::newRow("rounds down") << 668 << 128 << 100 << 855;
    // Unlike RoundHalfEven, which would give 0 for 0.5, MulDiv takes a half away from zero.
    QTest::newRow("half away from zero") << 50 << 1 << 100 << 1;
    QTest::newRow("negative half") << -50 << 1 << 100 << -1;
    // The product 6000000000 does not fit in 32 bits though the result does, so the multiplication
    // has to be done wider.
    QTest::newRow("64-bit product") << 2000000000 << 3 << 4 << 1500000000;
    // A zero divisor gives -1 instead of a crash, so a caller cannot tell it from a true result of
    // -1.
    QTest::newRow("zero divisor") << 1 << 1 << 0 << -1;
}

void TstPlatform::mulDiv() {
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(int, result);
    QCOMPARE(MulDiv(a, b, c), result);
}

// The rows fit a comparison of the last character's code with that of the full stop (0x2E): "7"
// (0x37) lies above and gains a stop, ")" (0x29) and "!" (0x21) lie below and do not. Empty text
// stays empty.
void TstPlatform::fullStop_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Resource G031 not found"
                            << "Resource G031 not found.";
    QTest::newRow("digit") << "List index out of bounds (7"
                           << "List index out of bounds (7.";
    QTest::newRow("closing parenthesis sorts before") << "List index out of bounds (7)"
                                                      << "List index out of bounds (7)";
    QTest::newRow("full stop already") << "Done."
                                       << "Done.";
    QTest::newRow("exclamation") << "Stop!"
                                 << "Stop!";
    QTest::newRow("empty") << ""
                           << "";
}

void TstPlatform::fullStop() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(TApplication::WithFullStop(message), shown);
}

void TstPlatform::resourcesIgnoreCase() {
    for (const auto& [name, type] : {std::pair{"Sample_One", "TxT"}, std::pair{"SAMPLE_ONE", "txt"},
                                     std::pair{"sample_one", "TXT"}}) {
        TResourceStream stream(name, type);
        QCOMPARE(stream.Data(), QByteArray("hello"));
    }
}

void TstPlatform::memoryResourcesComeFirst() {
    // An empty memory resource still counts as present: the size must be 0, not the 5 bytes of the
    // resource it hides. It is set, read and removed under three spellings, so case must not
    // matter in any of these steps.
    TResourceStream::SetMemoryResource("sample_one", "txt", QByteArray());
    QCOMPARE(TResourceStream("Sample_One", "TXT").Size(), qsizetype(0));
    TResourceStream::RemoveMemoryResource("SAMPLE_ONE", "TXT");
    QCOMPARE(TResourceStream("Sample_One", "TXT").Data(), QByteArray("hello"));
}

void TstPlatform::missingResourceRaises() {
    try {
        TResourceStream stream("G031", "GIF");
        // Reached only when the constructor did not raise; QFAIL then leaves the function.
        QFAIL("no error raised");
    } catch (const EPlatformError& e) {
        QCOMPARE(e.Message, QString("Resource G031 not found"));
    }
    // Find answers with an empty result where the constructor raises. A name with a path in it
    // finds nothing, although Sample_One alone exists under TXT, and neither does a name without a
    // type.
    QVERIFY(TResourceStream::Find("../TXT/Sample_One", "TXT").isEmpty());
    QVERIFY(TResourceStream::Find("Sample_One", "").isEmpty());
}

void TstPlatform::errorAtEventBoundaryIsShownAndLoopGoesOn() {
    TApplication::Instance().Title = "Vivido Kitabı";
    TRaisingBox w;
    w.resize(50, 50);
    w.show();
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(6, 6));
    // The second press arrives only if the first exception was caught before it could leave the
    // event handling.
    QCOMPARE(w.Presses, 2);
    // The raised text has no full stop, so these messages also show that it passed through
    // WithFullStop's rule on its way to the user.
    QCOMPARE(Errors.Messages,
             QStringList({"Resource G031 not found.", "Resource G031 not found."}));
    QCOMPARE(Errors.Captions.value(0), QString("Vivido Kitabı"));
}

void TstPlatform::scaleControlsNestedAndAligned() {
    QWidget form;
    form.setGeometry(0, 0, 1024, 768);
    auto* whole = new QWidget(&form);
    SetAlign(whole, TAlign::alClient);
    auto* panel = new QWidget(&form);
    panel->setGeometry(0, 0, 500, 375);
    auto* image = new QWidget(panel);
    image->setGeometry(0, 0, 500, 375);
    // Aligned to a parent that is scaled itself: the image must end at the panel's 640, not be
    // scaled once more to 819.
    SetAlign(image, TAlign::alClient);
    auto* inner = new QWidget(panel);
    inner->setGeometry(10, 10, 33, 33);
    auto* banner = new QWidget(&form);
    banner->setGeometry(668, 30, 112, 56);
    ScaleControls(&form, 128, 100);
    // The form passed in keeps its own size; only what lies inside it is scaled.
    QCOMPARE(form.geometry(), QRect(0, 0, 1024, 768));
    QCOMPARE(whole->geometry(), QRect(0, 0, 1024, 768));
    QCOMPARE(panel->geometry(), QRect(0, 0, 640, 480));
    QCOMPARE(image->geometry(), QRect(0, 0, 640, 480));
    QCOMPARE(inner->geometry(), QRect(13, 13, 42, 42)); // 12.8 → 13, 55.04 → 55
    // Edges are scaled, and the size is their difference: 668 and 780 become 855.04 and 998.4, so
    // 855 and 998, a width of 143. Top and bottom, 30 and 86, become 38 and 110, a height of 72.
    QCOMPARE(banner->geometry(), QRect(855, 38, 143, 72));
    // The factor applies to the present geometry, so 100/100 changes nothing and does not return
    // to the first layout.
    ScaleControls(&form, 100, 100);
    QCOMPARE(banner->geometry(), QRect(855, 38, 143, 72));
}

void TstPlatform::exeFolderEndsWithSeparator() {
    TSystem::Hooks().ExecutablePath = [] { return QByteArray("/opt/vivido tangram/bin/Vivido"); };
    QCOMPARE(ExeFolder(), QString("/opt/vivido tangram/bin/"));
    QCOMPARE(ExeFolderBytes(), QByteArray("/opt/vivido tangram/bin/"));
    // Never the working directory: a path that is not absolute gives no folder at all.
    for (const QByteArray& path : {QByteArray(), QByteArray("Vivido"), QByteArray("bin/Vivido")}) {
        // The hook refers to the loop variable, so it may be called only within this round of the
        // loop.
        TSystem::Hooks().ExecutablePath = [&] { return path; };
        QVERIFY(ExeFolder().isEmpty());
        QVERIFY(!StartOwnProgram("Dadude.exe", "2"));
    }
}

void TstPlatform::screenDepthsTheProgramsDrawOn_data() {
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("8-bit colour map") << 8 << false;
    QTest::newRow("15-bit") << 15 << false;
    QTest::newRow("16-bit") << 16 << true;
    QTest::newRow("24-bit") << 24 << true;
    QTest::newRow("32-bit") << 32 << true;
}

void TstPlatform::screenDepthsTheProgramsDrawOn() {
    QFETCH(int, depth);
    QFETCH(bool, drawn);
    const QString fault = TApplication::DepthFault(depth);
    QCOMPARE(fault.isEmpty(), drawn);
    // The message must name the depth found, such as "15 bits".
    if (!drawn) QVERIFY(fault.contains(QString::number(depth) + " bits"));
}

void TstPlatform::messageBeepPlaysTheProgramsOwnSound() {
    QStringList events;
    TSound::Instance().SetRecorder([&](const QString& e) { events << e; });
    MessageBeep(MB_OK);
    MessageBeep(MB_OK);
    // The recorder holds a reference to the local list, so it must go before the function ends,
    // and before the comparison, which returns early when it fails.
    TSound::Instance().SetRecorder({});
    QCOMPARE(events, QStringList({"effect:MESSAGEBEEP", "effect:MESSAGEBEEP"}));
}

#if defined(__SANITIZE_ADDRESS__)
// Address sanitizer brings its own malloc, for which glibc's counters and thresholds say nothing.
// GCC announces it by this macro, Clang through __has_feature, which is tested in a nested #if
// because other preprocessors cannot parse the call.
#define VT_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VT_OWN_ALLOCATOR 1
#endif
#endif

// A large block freed must not raise the size from which blocks are mapped: the next
// picture would stay in the heap when freed.
void TstPlatform::largeBlocksKeepMappingsOfTheirOwn() {
#if !defined(__GLIBC__) || defined(VT_OWN_ALLOCATOR)
    QSKIP("glibc's allocator only");
#else
    // Must come before the 8 MB block is freed: by default glibc raises its mapping threshold to
    // the size of a mapped block when that is freed, and the 2 MB block would then come from the
    // heap.
    THeap::Tune();
    // Through a volatile pointer, so that the compiler keeps the blocks.
    void* volatile big = std::malloc(8 << 20);
    QVERIFY(big);
    std::free(big);
    // hblkhd is the number of bytes in blocks mapped on their own, so it grows by at least 2097152
    // only if the next block gets its own mapping.
    const size_t before = mallinfo2().hblkhd;
    void* volatile next = std::malloc(2 << 20);
    QVERIFY(next);
    const size_t after = mallinfo2().hblkhd;
    std::free(next);
    QVERIFY2(after >= before + (2 << 20), "a 2 MB block was placed in the heap");
    THeap::GiveBack();
#endif
}

// Only whole pages inside the range are handed back: the bytes shared with what lies
// before and after it (another block, the allocator's own records) keep their values.
void TstPlatform::discardKeepsWhatLiesAround_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("bytes");
    // The pages run from firstPage up to but not including endPage; equal numbers mean that none
    // is cleared.
    QTest::addColumn<int>("firstPage"); // pages that read as zeros afterwards
    QTest::addColumn<int>("endPage");
    QTest::addColumn<bool>("discarding"); // the trick on
    // Bytes 100 to 16484: the start rounds up to 4096 and the end down to 16384, which leaves
    // pages 1, 2 and 3.
    QTest::newRow("from a page's middle over four pages") << 100 << 4 * 4096 << 1 << 4 << true;
    QTest::newRow("whole pages") << 4096 << 2 * 4096 << 1 << 3 << true;
    // Bytes 10 to 4010: the start rounds up to 4096 and the end down to 0, so the end lies before
    // the start and nothing may be handed back.
    QTest::newRow("less than a page") << 10 << 4000 << 0 << 0 << true;
    QTest::newRow("nothing") << 8192 << 0 << 0 << 0 << true;
    QTest::newRow("left out: every page kept") << 4096 << 4 * 4096 << 0 << 0 << false;
}

void TstPlatform::discardKeepsWhatLiesAround() {
#ifndef __linux__
    QSKIP("pages are handed back on Linux only");
#else
    QFETCH(int, from);
    QFETCH(int, bytes);
    QFETCH(int, firstPage);
    QFETCH(int, endPage);
    QFETCH(bool, discarding);
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    if (page != 4096) QSKIP("the table is for pages of 4 KiB");
    // The furthest range in the table ends at 20480, the end of the fifth page, so a whole page
    // always lies behind it to show damage. The size is also a multiple of the alignment, as
    // aligned_alloc wants.
    const size_t size = 6 * page;
    auto* block = static_cast<unsigned char*>(std::aligned_alloc(page, size));
    QVERIFY(block);
    // Fresh pages may read as zeros anyway; filling them first makes a zero mean that the page was
    // handed back.
    std::memset(block, 0xAB, size);
    const THeap::TTricks was = THeap::Tricks();
    THeap::TTricks tricks = was;
    tricks.Discard = discarding;
    THeap::SetTricks(tricks);
    THeap::Discard(block + from, size_t(bytes));
    // Put back before the bytes are checked, because a failed check leaves the function at once.
    THeap::SetTricks(was);
    for (size_t i = 0; i < size; ++i) {
        const bool gone = i >= size_t(firstPage) * page && i < size_t(endPage) * page;
        if (const int value = block[i]; value != (gone ? 0 : 0xAB)) {
            // QFAIL returns from the function, so the block is freed first and only the first
            // wrong byte is reported.
            std::free(block);
            QFAIL(qPrintable(QString("byte %1 reads %2").arg(i).arg(value)));
        }
    }
    std::free(block);
#endif
}

PLATFORM_TEST_MAIN(TstPlatform)
#include "tst_platform.moc"
