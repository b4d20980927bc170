// Tangram's front panel, driven through the real movie control frame by frame.

#include "TShockwaveFlash.h"
#include "TSound.h"
#include "TangramPanel.h"
#include "TestMain.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// The last frame of the intro, where the timeline stops and the start command is sent. Controls,
// counter and music are tested from here on.
constexpr int IntroFrames = 70;

// One command as the host receives it, with the main timeline's frame at that moment, so a test
// can check when it was sent as well as what was sent.
struct TSent {
    int Frame;
    QString Command;
    QString Args;
};

// The panel in a 1024 x 768 control, so stage and widget pixels coincide.
class TPanel {
public:
    // Plays the host program. It is called from inside the command, after the command has been
    // recorded, so it can write movie variables while the movie is still sending. It may stay
    // empty.
    std::function<void(const QString& command)> Host;
    QList<TSent> Sent;
    QStringList Sounds; // "<frame> <event>", as the sound recorder hears it
    // Declared after the lists and the host function, so it is destroyed before them, and the
    // handlers that write to those fields do not outlive them.
    TShockwaveFlash Swf;

    // The sound recorder and the command handler are both connected before Play, so nothing sent
    // or sounded from the first frame on is missed.
    TPanel() {
        TSound::Instance().SetRecorder([this](const QString& e) {
            Sounds << QString("%1 %2").arg(Swf.CurrentFrame()).arg(e);
        });
        Swf.resize(1024, 768);
        // With the clock off, frames advance only through Step, which makes frame numbers exact
        // and independent of how fast the machine is.
        Swf.SetClockRunning(false);
        Swf.SetMovie(TangramPanelMovie);
        QObject::connect(&Swf, &TShockwaveFlash::FSCommand,
                         [this](const QString& c, const QString& a) {
                             Sent.append({Swf.CurrentFrame(), c, a});
                             if (Host) Host(c);
                         });
        Swf.show();
        Swf.Play();
    }
    ~TPanel() {
        // TSound is one shared instance and the recorder holds a pointer to this panel, so it has
        // to be removed before the panel goes. Removing it before the two stop calls also keeps
        // them from being recorded.
        TSound::Instance().SetRecorder(nullptr);
        TSound::Instance().StopMusic();
        TSound::Instance().StopEffects();
    }
    void Step(int n = 1) { Swf.StepFrames(n); }
    // The sound events heard, without their frames.
    QStringList SoundEvents() const {
        // Everything after the first space is kept: "70 music:music" becomes "music:music".
        QStringList out;
        for (const QString& s : Sounds)
            out << s.section(' ', 1);
        return out;
    }
    // Steps only the frames that are left, which is 69 from a new panel at frame 1. A test may
    // therefore call it after stepping part of the way.
    void ToRest() { Step(IntroFrames - Swf.CurrentFrame()); }
    // Tests give all points in stage coordinates, and this turns them into widget pixels for the
    // mouse events.
    QPoint At(QPointF stage) const { return Swf.WidgetPoint(stage); }
    void Press(QPointF stage) { QTest::mousePress(&Swf, Qt::LeftButton, {}, At(stage)); }
    void Release(QPointF stage) { QTest::mouseRelease(&Swf, Qt::LeftButton, {}, At(stage)); }
    void Click(QPointF stage) { Press(stage), Release(stage); }
    void Hover(QPointF stage) { QTest::mouseMove(&Swf, At(stage)); }
    QStringList Commands() const {
        QStringList out;
        for (const TSent& s : Sent)
            out << s.Command;
        return out;
    }
};

// Points on the artwork of each control at rest.
struct TControl {
    const char* Instance;
    QPointF Point;
    const char* Code;
};
// Each code is expected both as the command and as its argument. Two controls share "15". The
// music toggle is absent because it sends no command.
const TControl Controls[] = {
    {"btnPrev", {165, 375}, "21"},  {"btnNext", {860, 375}, "22"},
    {"btnSolve", {262, 646}, "10"}, {"btnReset", {410, 646}, "11"},
    {"btnFlip", {560, 646}, "12"},  {"btnHelp", {838, 729}, "30"},
    {"btnExit", {958, 729}, "31"},  {"btnFigures", {170, 729}, "15"},
    {"btnHint", {318, 729}, "13"},  {"btnTurn", {466, 729}, "14"},
    {"btnFigur", {710, 647}, "15"},
};

// Horizontal extent of the counter's dark ink (the text is #333333 on the yellow board).
QPair<int, int> CounterInk(const QImage& image) {
    // If no dark pixel is found the result is INT_MAX and -1. The width computed from that is
    // negative, so the callers' minimum width checks fail instead of passing on an empty counter.
    int left = INT_MAX, right = -1;
    // The scanned strip is wider than the counter's box of 707 to 820, so ink that spills out on
    // either side is seen and not cut off by the scan.
    for (int y = 630; y < 666; ++y)
        for (int x = 640; x < 840; ++x) {
            QColor c = image.pixelColor(x, y);
            // The limit lies well above the text's 0x33, so the darker part of the smoothed glyph
            // edges counts as ink, while all three channels must be low, which keeps the yellow
            // out.
            if (c.red() < 0x90 && c.green() < 0x90 && c.blue() < 0x90)
                left = qMin(left, x), right = qMax(right, x);
        }
    return {left, right};
}

// What an MP3 file holds, read from its frame headers: channels, sample rate and the
// number of samples a gapless decoder yields (the LAME tag's encoder delay and padding
// taken off when the file carries one).
struct TMp3Form {
    int Channels = 0;
    int SampleRate = 0;
    // Counted per channel, so dividing by the sample rate gives the length in seconds.
    qint64 Samples = 0;
};

// Walks from header to header without decoding any audio. It stops at the first bytes that are no
// Layer III header, such as a tag at the end, and returns what it has counted so far. Empty data
// gives all zeros.
TMp3Form ReadMp3Form(const QByteArray& data) {
    // The rows are MPEG 1, 2 and 2.5; the column is the two-bit rate index from the header.
    static const int rates[3][3] = {
        {44100, 48000, 32000}, {22050, 24000, 16000}, {11025, 12000, 8000}};
    // Layer III bit rates: the first row is for MPEG 1, the second is shared by MPEG 2 and 2.5.
    // Index 0 means a free bit rate, from which no frame length can be computed, so the loop stops
    // there before using the entry.
    static const int kbps[2][15] = {
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}};
    // QByteArray holds plain char, which may be signed. Without the cast a byte of 0xFF could read
    // as -1 and the sync test would fail.
    auto u8 = [&](qsizetype i) { return quint8(data[i]); };
    qsizetype at = 0;
    // An ID3v2 tag stores its size in four bytes of seven bits each and does not count its own
    // ten-byte header. Size bytes 0, 0, 2, 1 mean 2 * 128 + 1 = 257, so the first frame is looked
    // for at 267.
    if (data.startsWith("ID3") && data.size() > 10)
        at = 10 + ((u8(6) << 21) | (u8(7) << 14) | (u8(8) << 7) | u8(9));
    TMp3Form form;
    qint64 frames = 0, trim = 0;
    bool first = true;
    while (at + 4 <= data.size()) {
        // A frame header starts with eleven set bits: the whole first byte and the top three of
        // the second.
        if (u8(at) != 0xFF || (u8(at + 1) & 0xE0) != 0xE0) break;
        int version = (u8(at + 1) >> 3) & 3; // 3 = MPEG 1, 2 = MPEG 2, 0 = MPEG 2.5
        int rateIndex = (u8(at + 2) >> 2) & 3, bitIndex = u8(at + 2) >> 4;
        // Version 1, rate index 3 and bit rate index 15 are not valid values, and layer bits of 1
        // stand for Layer III. Checking them here keeps the table lookups below within their
        // bounds.
        if (version == 1 || rateIndex == 3 || bitIndex == 0 || bitIndex == 15 ||
            ((u8(at + 1) >> 1) & 3) != 1)
            break;
        bool mpeg1 = version == 3;
        int rate = rates[mpeg1 ? 0 : version == 2 ? 1 : 2][rateIndex];
        int perFrame = mpeg1 ? 1152 : 576;
        // Frame length in bytes, with the padding bit adding one. At 128 kbit/s and 44100 Hz this
        // is 144 * 128 * 1000 / 44100 = 417 after truncation, or 418 with padding. The
        // multiplication has to come before the division, or the fraction would be lost too early.
        qsizetype length = (mpeg1 ? 144 : 72) * kbps[mpeg1 ? 0 : 1][bitIndex] * 1000 / rate +
                           ((u8(at + 2) >> 1) & 1);
        int channels = (u8(at + 3) >> 6) == 3 ? 1 : 2;
        // The side information follows the four header bytes and varies in size with version and
        // channels. An encoder's information tag comes right after it, so this size tells where to
        // look.
        qsizetype side = mpeg1 ? (channels == 1 ? 17 : 32) : (channels == 1 ? 9 : 17);
        QByteArray tag = data.mid(at + 4 + side, 4);
        // The first frame may hold only the encoder's tag and no audio. It is stepped over like
        // the others but not counted, or the length would be one frame too long.
        if (first && (tag == "Xing" || tag == "Info")) {
            // With all its optional fields present, the Xing block takes 4 bytes each for name,
            // flags, frame count and byte count, 100 for the seek table and 4 for quality: 120
            // before the LAME part.
            qsizetype lame = at + 4 + side + 120;
            // Delay and padding are two 12-bit numbers packed into three bytes. The bytes 0x24,
            // 0x04, 0x68 give a delay of 0x240 = 576 and a padding of 0x468 = 1128, so 1704
            // samples are trimmed.
            if (data.mid(lame, 4) == "LAME" && lame + 24 <= data.size())
                trim = ((u8(lame + 21) << 4) | (u8(lame + 22) >> 4)) +
                       (((u8(lame + 22) & 0xF) << 8) | u8(lame + 23));
        } else {
            ++frames;
        }
        first = false;
        form.Channels = channels, form.SampleRate = rate;
        form.Samples = frames * perFrame;
        // The checks above leave a length of at least 24 bytes, so the walk always moves forward
        // and ends.
        at += length;
    }
    // Taken off once after the walk, because each frame computes Samples anew from the frame
    // count.
    form.Samples -= trim;
    return form;
}

// Reads the same movie file that the control plays, so the tests can look up the names it uses. A
// file that cannot be opened gives an empty object and no failure here.
QJsonObject MovieDocument() {
    QFile f(TangramPanelMovie);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

} // namespace

// Every test and every data row gets its own panel at frame 1 and steps it to the frame it is
// about. What the panel does is seen through the recorded commands and sounds, the state of its
// instances and grabbed images.
class TestTangramPanel : public QObject {
    Q_OBJECT
    std::unique_ptr<TPanel> P;

private slots:
    void init() { P = std::make_unique<TPanel>(); }
    // The old panel must be gone before init builds the next one. If init replaced it directly,
    // the new panel would set its sound recorder first and the old one's destructor would then
    // remove it.
    void cleanup() { P.reset(); }

    void movieAndArtworkAreComplete() {
        QVERIFY(P->Swf.IsLoaded());
        QJsonObject doc = MovieDocument();
        QSvgRenderer art(QString(":/panels/tangram/") + doc["art"].toString());
        QVERIFY(art.isValid());
        const QJsonObject symbols = doc["symbols"].toObject();
        for (auto it = symbols.begin(); it != symbols.end(); ++it) {
            QString id = it.value().toObject()["art"].toString();
            // Symbols without an artwork id are skipped; the others must name an element that
            // exists in the SVG.
            if (!id.isEmpty()) QVERIFY2(art.elementExists(id), qPrintable("no artwork for " + id));
        }
    }

    // The sounds the movie names, in the form the panel relies on: mono, at their rates,
    // as long as their loops and cues are timed for.
    void soundsHaveTheirForm_data() {
        QTest::addColumn<QString>("sound");
        QTest::addColumn<int>("rate");
        QTest::addColumn<qint64>("samples");
        // The literals are wrapped in qint64 because QtTest requires the type of a value to match
        // its column exactly. At its rate the loop lasts about 42.5 s.
        QTest::newRow("music loop") << "music" << 22050 << qint64(937728);
        QTest::newRow("arrow click") << "click" << 11025 << qint64(2152);
        QTest::newRow("jingle") << "jingle" << 44100 << qint64(104192);
    }
    void soundsHaveTheirForm() {
        QFETCH(QString, sound);
        QFETCH(int, rate);
        QFETCH(qint64, samples);
        QString file = MovieDocument()["sounds"].toObject()[sound].toString();
        QFile f(":/panels/tangram/" + file);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable("missing " + f.fileName()));
        TMp3Form form = ReadMp3Form(f.readAll());
        QCOMPARE(form.Channels, 1);
        QCOMPARE(form.SampleRate, rate);
        // Within a hundredth of a second of the length the timelines count on.
        QVERIFY2(qAbs(form.Samples - samples) <= rate / 100,
                 qPrintable(QString("%1 samples, expected %2").arg(form.Samples).arg(samples)));
    }

    void introSendsStartOnceAtItsLastFrame() {
        QCOMPARE(P->Swf.CurrentFrame(), 1);
        while (P->Swf.CurrentFrame() < IntroFrames) {
            // Checked before each step, so a command sent too early is reported with the frame it
            // came from.
            if (!P->Sent.isEmpty())
                QFAIL(qPrintable(QString("sent at frame %1").arg(P->Sent.first().Frame)));
            P->Step();
        }
        QCOMPARE(P->Sent.size(), 1);
        QCOMPARE(P->Sent[0].Frame, IntroFrames);
        QCOMPARE(P->Sent[0].Command, QString("20"));
        QCOMPARE(P->Sent[0].Args, QString("20"));
        QVERIFY(!P->Swf.IsPlaying());
        // Many more steps show that the timeline really stopped: it neither moves on nor sends the
        // command again.
        P->Step(200);
        QCOMPARE(P->Swf.CurrentFrame(), IntroFrames);
        QCOMPARE(P->Sent.size(), 1);
    }

    // The intro's table, frame by frame: where each element is and how opaque, at the
    // frames where it starts, turns or ends. An empty place means "not on the stage".
    void introFollowsItsTable_data() {
        QTest::addColumn<int>("frame");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QRectF>("place");
        QTest::addColumn<double>("opacity");
        // How far each edge may be off, in stage pixels. A negative value means that only the
        // opacity is compared.
        QTest::addColumn<double>("slack");
        auto at = [](double cx, double cy, double w, double h) {
            return QRectF(cx - w / 2, cy - h / 2, w, h);
        };
        // About 1.587, so a title of 307 by 106 at rest measures about 487 by 168 at full size.
        const double full = 1 / 0.63; // the title's full size, of its size at rest
        QTest::newRow("1: spiral at 0.4 %")
            << 1 << "spiral" << at(512, 384, 1.15, 1.16) << 1.0 << 1.0;
        QTest::newRow("1: no background") << 1 << "stripes" << QRectF() << 0.0 << 0.0;
        QTest::newRow("15: background transparent") << 15 << "ellipse" << QRectF() << 0.0 << 0.0;
        // 12 % of its full size, turned 40 degrees about the middle: its bounds are those
        // of the turned box.
        const double small = 0.12 * full, turn = qDegreesToRadians(40.0);
        QTest::newRow("15: title at 12 %")
            << 15 << "title"
            << at(512, 384, small * (307 * std::cos(turn) + 106 * std::sin(turn)),
                  small * (307 * std::sin(turn) + 106 * std::cos(turn)))
            << 1.0 << 1.0;
        // The fade runs from 0 at frame 15 to 1 at frame 30, so frame 22 is 7 of its 15 steps.
        QTest::newRow("22: background half in") << 22 << "ellipse" << QRectF() << 7 / 15.0 << -1.0;
        QTest::newRow("26: spiral removed") << 26 << "spiral" << QRectF() << 0.0 << 0.0;
        QTest::newRow("29: no decoration yet") << 29 << "deco_mc" << QRectF() << 0.0 << 0.0;
        QTest::newRow("30: decoration at 30 %") << 30 << "deco_mc" << QRectF() << 0.3 << -1.0;
        QTest::newRow("30: background opaque")
            << 30 << "bg" << QRectF(-640, -640, 2304, 2048) << 1.0 << 1.0;
        QTest::newRow("30: title full size, middle")
            << 30 << "title" << at(512, 384, 307 * full, 106 * full) << 1.0 << 2.0;
        QTest::newRow("55: title full size, corner")
            << 55 << "title" << QRectF(7, 13, 307 * full, 106 * full) << 1.0 << 2.0;
        // The board is squeezed to 3 % of its height about y 384. Its top at rest is 265 above
        // that line, so it is now 7.95 above it, and its 556 px shrink to 16.68.
        QTest::newRow("55: board a line at y 384")
            << 55 << "board" << QRectF(174, 384 - (384 - 119) * 0.03, 677, 556 * 0.03) << 1.0
            << 1.5;
        QTest::newRow("60: previous tab from the middle")
            << 60 << "tabPrev" << at(496, 375, 63 * 0.04, 170) << 1.0 << 1.5;
        QTest::newRow("69: previous tab in place")
            << 69 << "tabPrev" << QRectF(129, 290, 63, 170) << 1.0 << 1.5;
        QTest::newRow("69: next tab in place")
            << 69 << "tabNext" << QRectF(833, 291, 59, 168) << 1.0 << 1.5;
        QTest::newRow("69: no buttons yet") << 69 << "btnSolve" << QRectF() << 0.0 << 0.0;
        QTest::newRow("70: title at rest")
            << 70 << "title" << QRectF(7, 13, 307, 106) << 1.0 << 1.5;
        QTest::newRow("70: tabs replaced") << 70 << "tabPrev" << QRectF() << 0.0 << 0.0;
    }
    void introFollowsItsTable() {
        QFETCH(int, frame);
        QFETCH(QString, instance);
        QFETCH(QRectF, place);
        QFETCH(double, opacity);
        QFETCH(double, slack);
        // A new panel already stands at frame 1, so reaching a frame takes one step fewer than its
        // number.
        P->Step(frame - 1);
        QCOMPARE(P->Swf.CurrentFrame(), frame);
        QVERIFY2(qAbs(P->Swf.Opacity(instance) - opacity) < 0.02,
                 qPrintable(QString("opacity %1").arg(P->Swf.Opacity(instance))));
        // For an absent or transparent element, opacity 0 is the whole expectation, so its
        // rectangle is not asked for.
        if (slack < 0 || opacity == 0) return;
        QRectF r = P->Swf.StageRect(instance);
        if (place.isNull()) return;
        QVERIFY2(
            qAbs(r.left() - place.left()) <= slack && qAbs(r.right() - place.right()) <= slack &&
                qAbs(r.top() - place.top()) <= slack && qAbs(r.bottom() - place.bottom()) <= slack,
            qPrintable(
                QString("%1-%2; %3-%4").arg(r.left()).arg(r.right()).arg(r.top()).arg(r.bottom())));
    }

    void spiralCoversTheStageAtItsLargest() {
        // Frame 25 is the last one with the spiral, which is gone at 26. It has to hide the full
        // stage by then.
        P->Step(25 - 1);
        QVERIFY(P->Swf.StageRect("spiral").contains(QRectF(0, 0, 1024, 768)));
        QVERIFY(P->Swf.IsVisible("spiral"));
    }

    void noControlSendsDuringIntro_data() {
        QTest::addColumn<int>("frame");
        for (int frame : {2, 20, 30, 45, 56, 60, 63, 66, 69})
            QTest::addRow("frame %d", frame) << frame;
    }
    void noControlSendsDuringIntro() {
        QFETCH(int, frame);
        P->Step(frame - 1);
        // The points are those of the controls at rest, clicked although the controls are not in
        // place yet.
        for (const TControl& c : Controls)
            P->Click(c.Point);
        // The sliding tabs wherever they are now: their middle line crosses the stage at y 375.
        for (int x = 120; x < 900; x += 6)
            P->Click({double(x), 375});
        // The list must be quite empty: the start command is not due before frame 70, so it cannot
        // appear here either.
        QCOMPARE(P->Commands(), QStringList());
    }

    void slidingTabsShowTheirLooksButSendNothing_data() {
        QTest::addColumn<QString>("tab");
        QTest::newRow("previous") << "tabPrev";
        QTest::newRow("next") << "tabNext";
    }
    void slidingTabsShowTheirLooksButSendNothing() {
        QFETCH(QString, tab);
        // Frame 65 lies within the slide of the tabs, so the pointer has to be aimed at their
        // current rectangle and not at a fixed point.
        P->Step(65 - 1);
        QRectF r = P->Swf.StageRect(tab);
        QVERIFY(!r.isEmpty());
        P->Sounds.clear();
        P->Hover(r.center());
        QCOMPARE(P->Swf.ButtonState(tab), QString("over"));
        QCOMPARE(P->SoundEvents(), QStringList{"effect:click"});
        P->Press(r.center());
        QCOMPARE(P->Swf.ButtonState(tab), QString("down"));
        P->Release(r.center());
        QCOMPARE(P->Commands(), QStringList());
    }

    void controlSendsItsCodeOnPress_data() {
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("rollOverSound");
        for (const TControl& c : Controls) {
            // The names are wrapped in QByteArray because comparing two const char pointers with
            // == would compare addresses, not text.
            bool arrow = QByteArray(c.Instance) == "btnPrev" || QByteArray(c.Instance) == "btnNext";
            QTest::newRow(c.Instance) << c.Instance << c.Point << c.Code
                                      << (arrow ? QStringList{"effect:click"} : QStringList());
        }
    }
    void controlSendsItsCodeOnPress() {
        QFETCH(QString, instance);
        QFETCH(QPointF, point);
        QFETCH(QString, code);
        QFETCH(QStringList, rollOverSound);
        // Answers the start command as a host would, so the check at the end can tell whether a
        // press altered the counter.
        P->Host = [this](const QString& c) {
            if (c == "20") P->Swf.SetVariable("_root.lblFigur.text", "1 / 130");
        };
        P->ToRest();
        // Cleared after the intro, so the start command and the start of the music do not count as
        // effects of the control.
        P->Sent.clear();
        P->Sounds.clear();
        P->Hover(point);
        QCOMPARE(P->Swf.ButtonState(instance), QString("over"));
        QCOMPARE(P->SoundEvents(), rollOverSound);
        P->Press(point);
        QCOMPARE(P->Swf.ButtonState(instance), QString("down"));
        // Checked between press and release: the press alone has to send. The count is taken again
        // after the release and five more frames, to catch a second sending.
        QCOMPARE(P->Sent.size(), 1);
        QCOMPARE(P->Sent[0].Command, code);
        QCOMPARE(P->Sent[0].Args, code);
        P->Release(point);
        P->Step(5);
        QCOMPARE(P->Sent.size(), 1);
        // The panel never counts: only the host writes the counter.
        QCOMPARE(P->Swf.FieldText("_root.lblFigur"), QString("1 / 130"));
    }

    // The hit area is the artwork: inside a control's box but off its shape nothing happens.
    void pressOffTheArtworkSendsNothing_data() {
        // The corner points lie just inside the controls' boxes: btnPrev spans 129 to 192 and 290
        // to 460, and (131, 293) is in it. The two points between pills lie in gaps, such as 337
        // between 328 and 347.
        QTest::addColumn<QPointF>("point");
        QTest::newRow("btnPrev corner") << QPointF(131, 293);
        QTest::newRow("btnNext corner") << QPointF(890, 457);
        QTest::newRow("btnSolve corner") << QPointF(200, 634);
        QTest::newRow("btnReset corner") << QPointF(475, 659);
        QTest::newRow("btnFlip corner") << QPointF(624, 634);
        QTest::newRow("between pills") << QPointF(337, 646);
        QTest::newRow("between the bar's pills") << QPointF(239, 729);
        QTest::newRow("btnTurn corner") << QPointF(525, 742);
    }
    void pressOffTheArtworkSendsNothing() {
        QFETCH(QPointF, point);
        P->ToRest();
        P->Sent.clear();
        P->Click(point);
        QCOMPARE(P->Commands(), QStringList());
    }

    void pressDraggedOntoAControlSendsNothing() {
        P->ToRest();
        P->Sent.clear();
        // The press falls on a spot with no control. Passing over every control and letting go on
        // one must then not count as pressing it.
        P->Press({512, 300});
        for (const TControl& c : Controls)
            QTest::mouseMove(&P->Swf, P->At(c.Point));
        P->Release(Controls[0].Point);
        QCOMPARE(P->Commands(), QStringList());
    }

    void counterTakesTheHostTextFromWithinTheStartCommand() {
        QString before, inside;
        P->Host = [&](const QString& c) {
            if (c != "20") return;
            before = P->Swf.FieldText("_root.lblFigur");
            P->Swf.SetVariable("_root.lblFigur.text", "1 / 130");
            inside = P->Swf.FieldText("_root.lblFigur");
        };
        // The start command is sent during these steps and the host runs inside it, so both texts
        // are filled in when the call returns.
        P->ToRest();
        QCOMPARE(before, QString("0"));
        QCOMPARE(inside, QString("1 / 130"));
        QCOMPARE(P->Swf.FieldText("_root.lblFigur"), QString("1 / 130"));
        // Drawn so at once: the ink spans the whole text, not the "0" it replaced.
        auto [left, right] = CounterInk(P->Swf.grab().toImage());
        // A lone "0" is far narrower than 50 px, so this width shows that the new text has been
        // drawn, not just stored.
        QVERIFY2(right - left + 1 >= 50, qPrintable(QString("ink %1-%2").arg(left).arg(right)));
    }

    // Right-aligned in its 113 px box (707-820); the longest text fits without clipping.
    void counterIsDrawnRightAlignedInItsBox_data() {
        QTest::addColumn<QString>("text");
        // A lower bound on the ink's width, so a text that is cut short fails even when what is
        // left of it lies within the box.
        QTest::addColumn<int>("minWidth");
        QTest::newRow("start") << "0" << 6;
        QTest::newRow("first") << "1 / 130" << 50;
        QTest::newRow("longest") << "130 / 130" << 75;
    }
    void counterIsDrawnRightAlignedInItsBox() {
        QFETCH(QString, text);
        QFETCH(int, minWidth);
        P->ToRest();
        P->Swf.SetVariable("_root.lblFigur.text", text);
        auto [left, right] = CounterInk(P->Swf.grab().toImage());
        QVERIFY2(left >= 707 && right <= 820,
                 qPrintable(QString("ink %1-%2").arg(left).arg(right)));
        // Ink must come within 8 px of the box's right edge at 820. A left-aligned or centred
        // short text would end well before that.
        QVERIFY2(right >= 812, qPrintable(QString("right edge %1").arg(right)));
        QVERIFY2(right - left + 1 >= minWidth,
                 qPrintable(QString("ink %1-%2").arg(left).arg(right)));
    }

    void elementsLieAtTheirPlaces_data() {
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QRectF>("place");
        QTest::addColumn<bool>("fills"); // the artwork fills its place, not only lies in it
        // Takes both x values and then both y values, whereas QRectF wants a corner and a size.
        auto place = [](double x0, double x1, double y0, double y1) {
            return QRectF(x0, y0, x1 - x0, y1 - y0);
        };
        QTest::newRow("btnPrev") << "btnPrev" << place(129, 192, 290, 460) << true;
        QTest::newRow("btnNext") << "btnNext" << place(833, 892, 291, 459) << true;
        QTest::newRow("btnSolve") << "btnSolve" << place(199, 328, 633, 660) << true;
        QTest::newRow("btnReset") << "btnReset" << place(347, 476, 633, 660) << true;
        QTest::newRow("btnFlip") << "btnFlip" << place(495, 625, 633, 660) << true;
        QTest::newRow("btnHelp") << "btnHelp" << place(782, 894, 704, 755) << true;
        QTest::newRow("btnExit") << "btnExit" << place(903, 1014, 704, 755) << true;
        QTest::newRow("btnPause") << "btnPause" << place(20, 80, 676, 736) << true;
        QTest::newRow("title") << "title" << place(7, 314, 13, 119) << true;
        QTest::newRow("board") << "board" << place(174, 851, 119, 675) << true;
        // Shorter than the place it was given, since it names the turn control too.
        QTest::newRow("instruction") << "instruction" << place(364, 666, 127, 141) << false;
        QTest::newRow("btnFigures") << "btnFigures" << place(100, 230, 716, 743) << true;
        QTest::newRow("btnHint") << "btnHint" << place(248, 378, 716, 743) << true;
        QTest::newRow("btnTurn") << "btnTurn" << place(396, 526, 716, 743) << true;
        QTest::newRow("btnFigur") << "btnFigur" << place(702, 825, 632, 663) << true;
    }
    void elementsLieAtTheirPlaces() {
        QFETCH(QString, instance);
        QFETCH(QRectF, place);
        QFETCH(bool, fills);
        P->ToRest();
        QRectF r = P->Swf.StageRect(instance);
        const double slack = 1.5;
        // The artwork may stick out by 1.5 px on each side, and where it has to fill its place it
        // may be at most 4 px smaller each way. btnPrev, 63 wide, may thus measure from 59 to 66.
        QVERIFY2(
            r.left() >= place.left() - slack && r.right() <= place.right() + slack &&
                r.top() >= place.top() - slack && r.bottom() <= place.bottom() + slack &&
                (!fills || (r.width() >= place.width() - 4 && r.height() >= place.height() - 4)),
            qPrintable(QString("%1: %2-%3; %4-%5")
                           .arg(instance)
                           .arg(r.left())
                           .arg(r.right())
                           .arg(r.top())
                           .arg(r.bottom())));
    }

    void musicStartsWhenTheToggleIsPlaced() {
        P->ToRest();
        // The extra frames show that the music is started once and not again as the movie rests.
        // The whole sound list is compared, so the intro must have been silent as well.
        P->Step(48);
        QCOMPARE(P->Sounds, QStringList{QString("%1 music:music").arg(IntroFrames)});
    }

    // The toggle acts on release, only between its own two frames, and sends nothing.
    void toggleStopsAndRestartsTheMusic() {
        P->ToRest();
        P->Sounds.clear();
        QPointF disc(50, 706);
        P->Hover(disc);
        P->Press(disc);
        // The press alone must leave the toggle on its first frame; only the release below moves
        // it to the second.
        QCOMPARE(P->Swf.CurrentFrame("_root.music_mc"), 1);
        P->Release(disc);
        QCOMPARE(P->Swf.CurrentFrame("_root.music_mc"), 2);
        QCOMPARE(P->SoundEvents(), QStringList{"stop"});
        P->Step(10);
        P->Click(disc);
        QCOMPARE(P->Swf.CurrentFrame("_root.music_mc"), 1);
        QCOMPARE(P->SoundEvents(), (QStringList{"stop", "music:music"}));
        P->Step(10);
        // The one command is the intro's start command, so neither click on the toggle added any.
        QCOMPARE(P->Commands(), QStringList{"20"});
    }

    void congratulationIsIdleAtRest() {
        P->ToRest();
        // Left alone, the sequence must not start by itself, however long the panel rests.
        P->Step(100);
        QCOMPARE(P->Swf.CurrentFrame("_root.tebrik_mc"), 1);
        QVERIFY(!P->Swf.IsPlaying("_root.tebrik_mc"));
        QVERIFY(!P->Swf.IsVisible("_root.tebrik_mc.lblTebrik"));
    }

    void congratulationBlinksOnceAndReturnsToIdle() {
        P->ToRest();
        P->Sounds.clear();
        P->Swf.TPlay("_root.tebrik_mc");
        // Frames 2 to 24: shown on 2-4, 7-9, 12-14, 17-19, 22-24.
        const QString blink = "SSSHHSSSHHSSSHHSSSHHSSS";
        // The request itself is silent. The jingle belongs to frame 2 and sounds once the movie
        // steps onto it.
        QCOMPARE(P->SoundEvents(), QStringList());
        for (int frame = 2; frame <= 24; ++frame) {
            P->Step();
            if (frame == 2) QCOMPARE(P->SoundEvents(), QStringList{"effect:jingle"});
            QCOMPARE(P->Swf.CurrentFrame("_root.tebrik_mc"), frame);
            bool shown = blink[frame - 2] == 'S';
            QVERIFY2(P->Swf.IsVisible("_root.tebrik_mc.lblTebrik") == shown,
                     qPrintable(QString::number(frame)));
        }
        // The step after frame 24 goes back to frame 1 and stops there, which leaves the sequence
        // ready for another request.
        P->Step();
        QCOMPARE(P->Swf.CurrentFrame("_root.tebrik_mc"), 1);
        QVERIFY(!P->Swf.IsPlaying("_root.tebrik_mc"));
        QVERIFY(!P->Swf.IsVisible("_root.tebrik_mc.lblTebrik"));
        P->Step(30);
        QCOMPARE(P->Swf.CurrentFrame("_root.tebrik_mc"), 1);
        QCOMPARE(P->Commands(), QStringList{"20"});
        QCOMPARE(P->SoundEvents(), QStringList{"effect:jingle"});
    }

    // A second request while it runs changes nothing; one after it returns to Idle runs it
    // again, its jingle starting while the first (2.36 s, the sequence 1 s) still sounds.
    void congratulationRequestWhileRunningChangesNothing() {
        P->ToRest();
        P->Sounds.clear();
        P->Swf.TPlay("_root.tebrik_mc");
        P->Step(9);
        QCOMPARE(P->Swf.CurrentFrame("_root.tebrik_mc"), 10);
        P->Swf.TPlay("_root.tebrik_mc");
        P->Step();
        // Frame 11 shows that the second request did not restart the sequence, which would have
        // led to frame 2.
        QCOMPARE(P->Swf.CurrentFrame("_root.tebrik_mc"), 11);
        // Thirteen of these steps lead from 11 to 24 and the last one returns to frame 1.
        P->Step(14);
        QCOMPARE(P->Swf.CurrentFrame("_root.tebrik_mc"), 1);
        QVERIFY(!P->Swf.IsPlaying("_root.tebrik_mc"));
        // Idle again: a new request runs the whole sequence once more.
        P->Swf.TPlay("_root.tebrik_mc");
        P->Step();
        QCOMPARE(P->Swf.CurrentFrame("_root.tebrik_mc"), 2);
        QVERIFY(P->Swf.IsVisible("_root.tebrik_mc.lblTebrik"));
        // Two jingles for three requests: the one made during the run added none.
        QCOMPARE(P->SoundEvents(), (QStringList{"effect:jingle", "effect:jingle"}));
    }

    void decorationKeepsMovingOnItsLoops_data() {
        QTest::addColumn<QString>("instance");
        // The length of the loop in frames; after that many steps the instance must be back where
        // it began.
        QTest::addColumn<int>("period");
        QTest::newRow("spiral 1") << "spiral1_mc" << 40;
        QTest::newRow("spiral 2") << "spiral2_mc" << 40;
        QTest::newRow("globe") << "globe_mc" << 600;
        QTest::newRow("moon") << "moon_mc" << 120;
        QTest::newRow("planet") << "planet_mc" << 823;
        QTest::newRow("satellite") << "satellite_mc" << 550;
        QTest::newRow("atom") << "atom_mc" << 80;
    }
    void decorationKeepsMovingOnItsLoops() {
        QFETCH(QString, instance);
        QFETCH(int, period);
        P->ToRest();
        QVERIFY(qAbs(P->Swf.Opacity("_root.deco_mc") - 0.3) < 1e-6);
        QString path = "_root.deco_mc." + instance;
        QRectF start = P->Swf.StageRect(path);
        QVERIFY(!start.isEmpty());
        // A quarter of the loop is enough to see movement. The rest is taken as a difference, so
        // the steps add up to the full period even when it does not divide by 4: 205 and 618 make
        // 823.
        P->Step(period / 4);
        QVERIFY2(P->Swf.StageRect(path) != start, "stands still");
        P->Step(period - period / 4);
        QRectF back = P->Swf.StageRect(path);
        QVERIFY2(qAbs(back.left() - start.left()) < 0.5 && qAbs(back.top() - start.top()) < 0.5 &&
                     qAbs(back.width() - start.width()) < 0.5,
                 "not back after one loop");
    }

    // Each star fades out and back in, its opacity repeating after 20, 24, 30 or 40 frames
    // and after no shorter time; all four cycles occur.
    void starsFadeOutAndInOnTheirCycles() {
        P->ToRest();
        const QList<int> cycles{20, 24, 30, 40};
        // One list more than there are stars, so that the star's number serves as the index. List
        // 0 stays empty.
        QList<QList<double>> seen(33);
        // Takes 81 samples, two rounds of the longest cycle. Even for a period of 40 that leaves
        // 41 pairs to compare.
        for (int step = 0; step <= 80; ++step, P->Step())
            for (int i = 1; i <= 32; ++i)
                seen[i] << P->Swf.Opacity(
                    QString("_root.deco_mc.star%1_mc.star").arg(i, 2, 10, QChar('0')));
        QSet<int> found;
        for (int i = 1; i <= 32; ++i) {
            const QList<double>& o = seen[i];
            // The stars are part of the decoration, which is itself shown at 0.3, so the limits
            // are fractions of that: below 0.045 at the faintest and above 0.255 at the brightest.
            QVERIFY2(*std::min_element(o.begin(), o.end()) < 0.3 * 0.15,
                     qPrintable(QString::number(i)));
            QVERIFY2(*std::max_element(o.begin(), o.end()) > 0.3 * 0.85,
                     qPrintable(QString::number(i)));
            int period = 1;
            auto repeats = [&](int n) {
                for (int k = 0; k + n < o.size(); ++k)
                    if (qAbs(o[k + n] - o[k]) > 1e-6) return false;
                return true;
            };
            // Tries periods upwards, so the first that fits is the shortest. A star that never
            // changes would give 1 and one without a repeat 41, and neither is among the cycles.
            while (period <= 40 && !repeats(period))
                ++period;
            QVERIFY2(cycles.contains(period),
                     qPrintable(QString("star %1 repeats after %2").arg(i).arg(period)));
            found << period;
        }
        // Each period found has already been checked against the list, so equal sizes mean that
        // all of the cycles occur.
        QCOMPARE(found.size(), cycles.size());
    }
};

PLATFORM_TEST_MAIN(TestTangramPanel)
#include "tst_tpanel.moc"
