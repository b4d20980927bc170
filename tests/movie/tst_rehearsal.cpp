/*
 * Checks how far a rehearsal of a movie runs and that rasters drawn ahead by it equal those drawn
 * on demand. Start gets a document, a widget size, a first frame, a number of frames and a lead,
 * and goes through the lead at once; RehearseTo then carries it on towards a later frame. Apart
 * from the refused starts, the rasters get the document's art and the view size before Start.
 */
#include "TMovieDisplayList.h"
#include "TMovieRasters.h"
#include "TMovieRehearsal.h"
#include "TStageFixture.h"
#include "TestMain.h"

#include <QtTest>

namespace {

// The box goes from x 10 to 300 over 29 steps, so the movie changes up to frame 30 and has no
// still stretch to end a rehearsal early; the back has no keys and stays put.
const char* Sliding =
    "{'stage':[400,300],'art':'pieces.svg','symbols':{'back':{'art':'back'},'box':{'art':'box'}},"
    "'timeline':{'frames':30,'loop':false,'layers':[{'symbol':'back'},{'symbol':'box','keys':["
    "{'f':1,'x':10,'y':100},{'f':30,'x':300,'y':100}]}]}}";

const char* Still = "{'stage':[400,300],'art':'pieces.svg','symbols':{'box':{'art':'box'}},"
                    "'timeline':{'frames':1,'layers':[{'symbol':'box'}]}}";

} // namespace

class TestRehearsal : public QObject {
    Q_OBJECT

private slots:
    // The rehearsal goes on with the movie, never past the last frame asked for, and ends
    // there.
    void rehearsesTheFramesAskedFor_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("frames");
        // The lead counts the first frame: from 1 with a lead of 4, Start alone reaches frame 4.
        QTest::addColumn<int>("lead");
        QTest::addColumn<int>("to");      // RehearseTo's frame
        QTest::addColumn<int>("reached"); // where it stands then
        QTest::addColumn<bool>("running");
        QTest::newRow("within") << 1 << 20 << 4 << 10 << 10 << true;
        QTest::newRow("to its end") << 1 << 5 << 2 << 9 << 5 << false;
        // Start already stands on 12 + 3 - 1 = 14, so asking for 13 does not take it back; the
        // last frame is 16, so it still runs.
        QTest::newRow("from later on") << 12 << 5 << 3 << 13 << 14 << true;
        // The lead would reach frame 5, but three frames from 1 end at 3, so Start finishes the
        // rehearsal by itself.
        QTest::newRow("the lead covers all") << 1 << 3 << 5 << 1 << 3 << false;
    }
    void rehearsesTheFramesAskedFor() {
        QFETCH(int, from);
        QFETCH(int, frames);
        QFETCH(int, lead);
        QFETCH(int, to);
        QFETCH(int, reached);
        QFETCH(bool, running);
        TStageFixture m(Sliding);
        QVERIFY(m.Doc);
        TMovieRasters rasters;
        rasters.SetArt(&m.Doc->Art);
        rasters.SetView(QSize(400, 300));
        TMovieRehearsal r(rasters);
        r.Start(m.Doc.get(), QSize(400, 300), from, frames, lead);
        QCOMPARE(r.Frame(), std::min(from + lead - 1, from + frames - 1));
        r.RehearseTo(to);
        QCOMPARE(r.Frame(), reached);
        QCOMPARE(r.Running(), running);
        // In the rows that ran to their end this stops a rehearsal already over, which must be
        // accepted too.
        r.Stop();
        QVERIFY(!r.Running());
    }

    // A movie that stands still is rehearsed no further than its first frame.
    void stillMovieStopsAtOnce() {
        TStageFixture m(Still);
        TMovieRasters rasters;
        rasters.SetArt(&m.Doc->Art);
        rasters.SetView(QSize(400, 300));
        TMovieRehearsal r(rasters);
        // Neither the lead of 5 nor the later call for frame 40 may move it off frame 1.
        r.Start(m.Doc.get(), QSize(400, 300), 1, 50, 5);
        r.RehearseTo(40);
        QCOMPARE(r.Frame(), 1);
    }

    // Nothing to rehearse: no movie, no widget, no frames.
    void nothingToRehearse() {
        TStageFixture m(Sliding);
        TMovieRasters rasters;
        TMovieRehearsal r(rasters);
        r.Start(nullptr, QSize(400, 300), 1, 10, 4);
        QVERIFY(!r.Running());
        // A default QSize is invalid, -1 by -1, which stands for a widget without a size.
        r.Start(m.Doc.get(), QSize(), 1, 10, 4);
        QVERIFY(!r.Running());
        r.Start(m.Doc.get(), QSize(400, 300), 1, 0, 4);
        QVERIFY(!r.Running());
        r.RehearseTo(5); // harmless
    }

    // What the workers drew ahead for a frame is what the frame would draw itself.
    void drawnAheadIsDrawnAlike() {
        TStageFixture m(Sliding);
        TMovieRasters ahead, plain;
        for (TMovieRasters* r : {&ahead, &plain}) {
            r->SetArt(&m.Doc->Art);
            r->SetView(QSize(400, 300));
        }
        TMovieRehearsal r(ahead);
        // With a lead as long as the rehearsal, all six frames are gone through here, the one
        // compared below among them.
        r.Start(m.Doc.get(), QSize(400, 300), 1, 6, 6);
        m.Player.Step(), m.Player.Step();
        // The list works on rasters of its own, so building it adds nothing to the two sets
        // compared.
        TMovieRasters geometry;
        geometry.SetArt(&m.Doc->Art);
        geometry.SetView(QSize(400, 300));
        TMovieDisplayList list(geometry);
        list.Update(m.Player.Root(), QTransform(), QSize(400, 300), 3);
        QCOMPARE(int(list.Items().size()), 2);
        for (const TMovieItem& item : list.Items()) {
            // The sliding box is passed over; the comparison is for pieces at rest, here the back.
            if (item.Moving) continue;
            const QImage* a = ahead.Exact(*item.Symbol, item.Text, item.Device, item.Color);
            const QImage* b = plain.Exact(*item.Symbol, item.Text, item.Device, item.Color);
            QVERIFY(a && b);
            QCOMPARE(*a, *b);
        }
    }
};

PLATFORM_TEST_MAIN(TestRehearsal)
#include "tst_rehearsal.moc"
