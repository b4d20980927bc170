#include "TMovieRasters.h"
#include "TMovieTuning.h"
#include "TStageFixture.h"
#include "TestMain.h"

#include <QtTest>

namespace {

const char* Pieces = "{'stage':[400,300],'art':'pieces.svg','symbols':{'box':{'art':'box'},"
                     "'disc':{'art':'disc'},'wide':{'art':'wide'}},'timeline':{}}";

struct TRasters {
    TStageFixture Movie{Pieces};
    TMovieRasters R;
    const TMovieSymbol& Box = *Movie.Doc->Find(QStringLiteral("box"));
    const TMovieSymbol& Disc = *Movie.Doc->Find(QStringLiteral("disc"));
    const TMovieSymbol& Wide = *Movie.Doc->Find(QStringLiteral("wide"));
    TRasters() {
        R.SetArt(&Movie.Doc->Art);
        R.SetView(QSize(1000, 800));
    }
    // Past the keeping time of a raster used on frame 0 (sweeping every frame).
    void Outlive(const QSet<QByteArray>& onStage = {}) {
        R.Age(TMovieTuning::Frames(TMovieTuning::KeepMs, 24) + 5, onStage);
    }
};

const QTransform At = QTransform::fromTranslate(50, 60);
const QTransform Large = QTransform::fromScale(2, 2) * QTransform::fromTranslate(10, 10);

} // namespace

class TestRasterEntry : public QObject {
    Q_OBJECT

private slots:
    // A handle finds its raster without a lookup while the raster is kept, and finds
    // nothing once it went, though another raster took its place.
    void handleHoldsWhileItsRasterIsKept() {
        TRasters t;
        TMovieRasters::THandle h;
        const QImage* box = t.R.Exact(t.Box, {}, At, {}, &h);
        QVERIFY(box && !box->isNull());
        QCOMPARE(t.R.Again(h), box);
        QCOMPARE(t.R.Made(), 1);
        t.Outlive();
        QVERIFY(!t.R.HasExact(t.Box, {}, At, {}));
        QVERIFY(t.R.Exact(t.Disc, {}, At, {}));
        QCOMPARE(t.R.Again(h), nullptr);
        QCOMPARE(t.R.Again(TMovieRasters::THandle()), nullptr);
    }

    // What is on the stage stays, however long ago it was drawn; a use through a handle
    // counts as a use.
    void onStageAndUsedRastersStay() {
        TRasters t;
        TMovieRasters::THandle h;
        t.R.Exact(t.Box, {}, At, {}, &h);
        t.R.Exact(t.Disc, {}, At, {});
        t.Outlive({t.R.KeyOf(t.Disc, {}, At, {}, false)});
        QVERIFY(t.R.HasExact(t.Disc, {}, At, {}));
        QVERIFY(!t.R.HasExact(t.Box, {}, At, {}));
        TRasters u;
        u.R.Exact(u.Box, {}, At, {}, &h);
        const quint64 late = TMovieTuning::Frames(TMovieTuning::KeepMs, 24) + 5;
        u.R.Age(late - 2, {}, late); // the clock moves, no sweep yet
        QVERIFY(u.R.Again(h));       // used now
        u.R.Age(late, {});
        QVERIFY(u.R.HasExact(u.Box, {}, At, {}));
    }

    // A large raster released goes at once and is drawn again when asked for; a small one
    // is kept.
    void releaseLetsOnlyLargeRastersGo() {
        TRasters t;
        QVERIFY(t.R.Exact(t.Wide, {}, Large, {}));
        QVERIFY(t.R.Exact(t.Box, {}, At, {}));
        const int both = t.R.CostKiB();
        t.R.Release(t.R.KeyOf(t.Box, {}, At, {}, false));
        QVERIFY(t.R.HasExact(t.Box, {}, At, {}));
        t.R.Release(t.R.KeyOf(t.Wide, {}, Large, {}, false));
        QVERIFY(!t.R.HasExact(t.Wide, {}, Large, {}));
        QVERIFY(t.R.CostKiB() < both);
        QVERIFY(t.R.Exact(t.Wide, {}, Large, {}));
        QCOMPARE(t.R.Made(), 3);
        QCOMPARE(t.R.CostKiB(), both);
    }

    // The recoloured rung is made once for its colour, is counted in the cost, and goes
    // with its piece.
    void recolouredRungGoesWithItsPiece() {
        TRasters t;
        TMovieColor red;
        red.Add[0] = 200;
        const QTransform turning = QTransform().rotate(30) * At;
        const QImage* a = t.R.Ladder(t.Disc, {}, turning, red);
        QVERIFY(a && !a->isNull());
        const int made = t.R.Made();
        const int cost = t.R.CostKiB();
        QCOMPARE(t.R.Ladder(t.Disc, {}, turning, red), a);
        QCOMPARE(t.R.Made(), made);
        QVERIFY(cost > 0);
        const QByteArray plain = t.R.KeyOf(t.Disc, {}, turning, {}, true);
        t.R.Age(1, {plain}); // the coloured piece left the stage; its plain rung stays
        QVERIFY(t.R.CostKiB() < cost);
        QVERIFY(t.R.CostKiB() > 0);
    }
};

PLATFORM_TEST_MAIN(TestRasterEntry)
#include "tst_rasterentry.moc"
