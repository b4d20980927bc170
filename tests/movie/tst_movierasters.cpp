// Rasters of artwork: the cache makes an exact raster once per look of a piece and lets go of
// what is out of use, a raster job draws the same pixels on any thread, recolouring keeps to
// the colour transform on premultiplied pixels, and the prefetch hands over what its workers
// drew, within its budget, forgetting what the movie no longer needs.
#include "TMovieArt.h"
#include "TMovieFixture.h"
#include "TMovieLoader.h"
#include "TMoviePrefetch.h"
#include "TMovieRasterJob.h"
#include "TMovieRasters.h"
#include "TestMain.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <future>

namespace {

const char Art[] = "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100'>"
                   "<rect id='box' x='20' y='10' width='100' height='50' fill='#C86432'/>"
                   "<circle id='disc' cx='150' cy='50' r='40' fill='#0000FF' fill-opacity='0.5'/>"
                   "</svg>";

// The art above drawn into `size` pixels: `element` through `toImage`, in `color`.
TMovieRasterJob ArtJob(const QString& element, QSize size, const QTransform& toImage = {},
                       const TMovieColor& color = {}) {
    static TMovieArt art;
    if (!art.HasFile("art.svg")) art.AddFile("art.svg", Art);
    TMovieRasterJob job;
    job.Key =
        (element + QString::number(size.width()) + 'x' + QString::number(size.height())).toLatin1();
    job.Svg = art.Data("art.svg");
    job.SvgSerial = art.Serial("art.svg");
    job.Element = element;
    job.Size = size;
    job.ToImage = toImage;
    job.Color = color;
    return job;
}

TMovieColor Color(std::array<double, 3> mul, std::array<double, 3> add) {
    TMovieColor c;
    std::copy(mul.begin(), mul.end(), c.Mul);
    std::copy(add.begin(), add.end(), c.Add);
    return c;
}

// The transform on straight colour, as a reference: unpremultiplied, transformed, clamped,
// premultiplied again.
QRgb Reference(QRgb premultiplied, const TMovieColor& color) {
    const int a = qAlpha(premultiplied);
    if (a == 0) return 0;
    const int in[3] = {qRed(premultiplied), qGreen(premultiplied), qBlue(premultiplied)};
    int out[3];
    for (int i = 0; i < 3; ++i) {
        const double straight = in[i] * 255.0 / a;
        const double c = std::clamp(straight * color.Mul[i] + color.Add[i], 0.0, 255.0);
        out[i] = int(std::lround(c * a / 255.0));
    }
    return qRgba(out[0], out[1], out[2], a);
}

bool Near(QRgb a, QRgb b) {
    return qAlpha(a) == qAlpha(b) && qAbs(qRed(a) - qRed(b)) <= 1 &&
           qAbs(qGreen(a) - qGreen(b)) <= 1 && qAbs(qBlue(a) - qBlue(b)) <= 1;
}

} // namespace

Q_DECLARE_METATYPE(TMovieColor)

class TestMovieRasters : public QObject {
    Q_OBJECT

    TMovieFixture Files;
    std::unique_ptr<TMovieDocument> Doc;
    const TMovieSymbol& Box() const { return *Doc->Find("box"); }

    // Rasters of the art above for a view of 1024x768, their clock on `frame`.
    std::unique_ptr<TMovieRasters> Rasters(quint64 frame = 1) const {
        auto r = std::make_unique<TMovieRasters>();
        r->SetArt(&Doc->Art);
        r->SetView({1024, 768});
        r->Age(frame, {});
        return r;
    }

    // A job's raster taken from the prefetch once a worker has started on it: a job still
    // queued when taken is dropped (the caller would draw it itself), so it is asked again.
    static std::optional<QImage> DrawnAhead(TMoviePrefetch& prefetch, const TMovieRasterJob& job) {
        std::optional<QImage> image;
        const auto taken = [&] {
            if (!prefetch.Has(job.Key)) {
                prefetch.Submit(job);
                return false;
            }
            image = prefetch.Take(job.Key);
            return image.has_value();
        };
        if (!QTest::qWaitFor(taken, 20000)) return std::nullopt;
        return image;
    }

private slots:
    void initTestCase() {
        QVERIFY(!Files.Written("art.svg", Art).isEmpty());
        const QString movie = Files.Written(
            "art.json", TMovieFixture::J("{'stage':[1024,768],'art':'art.svg','symbols':{'box':{"
                                         "'art':'box'}},'timeline':{}}"));
        QVERIFY(!movie.isEmpty());
        TMovieLoader loader;
        Doc = loader.Load(movie);
        QVERIFY2(Doc, qPrintable(loader.Error));
    }

    // A piece's exact raster lies where ExactRect says, the piece inside it unscaled.
    void exactRasterShowsThePiece() {
        auto rasters = Rasters();
        const QTransform device = QTransform::fromTranslate(10, 10);
        const QRect rect = rasters->ExactRect(Box(), device);
        QVERIFY(rect.contains(QRect(30, 20, 100, 50)));
        const QImage* image = rasters->Exact(Box(), {}, device, {});
        QVERIFY(image);
        QCOMPARE(image->size(), rect.size());
        const QPoint at = QPoint(80, 45) - rect.topLeft(); // the box's middle
        QCOMPARE(image->pixelColor(at), QColor(0xC8, 0x64, 0x32));
        QCOMPARE(image->pixelColor(0, 0), QColor(0, 0, 0, 0));
        QCOMPARE(rasters->Made(), 1);
    }

    // A whole raster serves its piece wherever it lies; a new size, turn or colour is a new
    // raster.
    void exactRasterMadeOncePerLook_data() {
        QTest::addColumn<QTransform>("device");
        QTest::addColumn<TMovieColor>("color");
        QTest::addColumn<bool>("same");
        QTest::newRow("the same place")
            << QTransform::fromTranslate(10, 10) << TMovieColor() << true;
        QTest::newRow("moved") << QTransform::fromTranslate(300, 200) << TMovieColor() << true;
        QTest::newRow("moved by a fraction")
            << QTransform::fromTranslate(10.4, 9.7) << TMovieColor() << true;
        QTest::newRow("grown") << QTransform::fromScale(2, 2) << TMovieColor() << false;
        QTest::newRow("turned") << QTransform().rotate(10) << TMovieColor() << false;
        QTest::newRow("recoloured")
            << QTransform::fromTranslate(10, 10) << TMovieColor::Tint(Qt::black, 0.5) << false;
    }
    void exactRasterMadeOncePerLook() {
        QFETCH(QTransform, device);
        QFETCH(TMovieColor, color);
        QFETCH(bool, same);
        auto rasters = Rasters();
        QVERIFY(rasters->Exact(Box(), {}, QTransform::fromTranslate(10, 10), {}));
        const QImage* image = rasters->Exact(Box(), {}, device, color);
        QVERIFY(image);
        QCOMPARE(image->size(), rasters->ExactRect(Box(), device).size());
        QCOMPARE(rasters->Made(), same ? 1 : 2);
        QVERIFY(rasters->HasExact(Box(), {}, device, color));
    }

    // A piece larger than the view and reaching past it is drawn for its part in the view
    // only, and that part serves it only at its own place.
    void pieceReachingPastTheViewDrawnForItsPart() {
        auto rasters = Rasters();
        const QTransform device = QTransform::fromScale(20, 20); // 2000x1000 from (400, 200)
        QVERIFY(!rasters->FitsWhole(Box(), device));
        const QRect rect = rasters->ExactRect(Box(), device);
        QVERIFY2(QRect(399, 199, 625, 569).contains(rect) &&
                     rect.contains(QRect(400, 200, 624, 568)),
                 qPrintable(QString("%1,%2 %3x%4")
                                .arg(rect.x())
                                .arg(rect.y())
                                .arg(rect.width())
                                .arg(rect.height())));
        const QImage* image = rasters->Exact(Box(), {}, device, {});
        QVERIFY(image);
        QCOMPARE(image->size(), rect.size());
        QCOMPARE(image->pixelColor(image->rect().center()), QColor(0xC8, 0x64, 0x32));
        QVERIFY(rasters->Exact(Box(), {}, QTransform::fromTranslate(-1, 0) * device, {}));
        QCOMPARE(rasters->Made(), 2);
    }

    // Rasters not used since a frame go, unless the stage shows them; a handle finds its
    // raster without a lookup, and nothing once the raster went.
    void rastersOutOfUseGo() {
        auto rasters = Rasters(1);
        const QTransform here = QTransform::fromTranslate(10, 10),
                         grown = QTransform::fromScale(2, 2);
        QVERIFY(rasters->Exact(Box(), {}, grown, {}));
        TMovieRasters::THandle handle;
        const QImage* image = rasters->Exact(Box(), {}, here, {}, &handle);
        QVERIFY(image);
        QCOMPARE(rasters->Again(handle), image);
        QCOMPARE(rasters->Made(), 2);
        rasters->Age(2, {});
        QVERIFY(rasters->Exact(Box(), {}, grown, {})); // in use on frame 2
        const int cost = rasters->CostKiB();
        QVERIFY(rasters->DropUnusedBefore(2, {}) > 0);
        QVERIFY(rasters->CostKiB() < cost);
        QVERIFY(!rasters->HasExact(Box(), {}, here, {}));
        QVERIFY(rasters->HasExact(Box(), {}, grown, {}));
        QVERIFY(!rasters->Again(handle));
        // On the stage it stays, however long unused.
        rasters->DropUnusedBefore(3, {rasters->KeyOf(Box(), {}, grown, {}, false)});
        QVERIFY(rasters->HasExact(Box(), {}, grown, {}));
        QCOMPARE(rasters->Made(), 2);
        QVERIFY(rasters->Exact(Box(), {}, here, {})); // drawn again
        QCOMPARE(rasters->Made(), 3);
    }

    // Colour transforms over a grid of premultiplied pixels, transparent and faint ones
    // included, against the transform on straight colour; the same in place.
    void recolourFollowsTheTransform_data() {
        QTest::addColumn<TMovieColor>("color");
        QTest::newRow("identity") << TMovieColor();
        QTest::newRow("halved") << Color({0.5, 0.5, 0.5}, {0, 0, 0});
        QTest::newRow("white added") << Color({1, 1, 1}, {255, 255, 255});
        QTest::newRow("darkened below black") << Color({1, 1, 1}, {-300, -128, -10});
        QTest::newRow("brightened past white") << Color({2, 3, 1.5}, {40, 0, 0});
        QTest::newRow("tinted half black") << TMovieColor::Tint(Qt::black, 0.5);
        QTest::newRow("tinted a quarter orange") << TMovieColor::Tint(QColor(255, 128, 0), 0.25);
    }
    void recolourFollowsTheTransform() {
        QFETCH(TMovieColor, color);
        QImage from(36, 6, QImage::Format_ARGB32_Premultiplied);
        const int alphas[] = {0, 1, 64, 128, 200, 255};
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 36; ++x) {
                const int a = alphas[y];
                const int r = a * (x % 6) / 5, g = a * (x / 6) / 5;
                from.setPixel(x, y, qRgba(r, g, a - r, a));
            }
        QImage to(from.size(), from.format()), inPlace = from;
        TMovieRasterJob::Recolour(from, to, color);
        TMovieRasterJob::Recolour(inPlace, inPlace, color);
        QCOMPARE(inPlace, to);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 36; ++x) {
                const QRgb in = from.pixel(x, y), out = to.pixel(x, y);
                QVERIFY2(Near(out, Reference(in, color)),
                         qPrintable(QString("%1 became %2, not %3")
                                        .arg(in, 8, 16)
                                        .arg(out, 8, 16)
                                        .arg(Reference(in, color), 8, 16)));
            }
    }

    // A job draws its element where its transform puts it, and a job with a colour gives
    // its plain raster recoloured.
    void jobDrawsItsElement() {
        const QTransform half = QTransform::fromScale(0.5, 0.5) * QTransform::fromTranslate(-5, 0);
        const QImage plain = ArtJob("box", {100, 50}, half).Run();
        QCOMPARE(plain.size(), QSize(100, 50));
        QCOMPARE(plain.pixelColor(30, 20), QColor(0xC8, 0x64, 0x32)); // inside the box, halved
        QCOMPARE(plain.pixelColor(70, 20), QColor(0, 0, 0, 0));       // right of it
        QCOMPARE(plain.pixelColor(30, 40), QColor(0, 0, 0, 0));       // below it
        const TMovieColor dim = Color({0.5, 0.25, 1}, {10, 0, 0});
        QImage recoloured = plain;
        TMovieRasterJob::Recolour(plain, recoloured, dim);
        QCOMPARE(ArtJob("box", {100, 50}, half, dim).Run(), recoloured);
    }

    void jobRefusesWhatCannotBeDrawn() {
        QVERIFY(!ArtJob("box", {}).Valid());
        QVERIFY(!ArtJob("box", {0, 10}).Valid());
        // Too large for memory: no image rather than a crash.
        QVERIFY(ArtJob("box", {1 << 29, 4}).Run().isNull());
    }

    // Worker threads read the artwork with renderers of their own: the same pixels.
    void jobDrawsTheSameOnAnyThread() {
        const TMovieRasterJob job = ArtJob("disc", {200, 100}, {}, Color({1, 0.5, 1}, {0, 0, 40}));
        const QImage here = job.Run();
        auto there = std::async(std::launch::async, [&] { return job.Run(); });
        QCOMPARE(there.get(), here);
    }

    void prefetchHandsOverWhatAWorkerDrew() {
        TMoviePrefetch prefetch;
        const TMovieRasterJob job = ArtJob("disc", {200, 100}, {}, Color({0.5, 1, 1}, {0, 0, 0}));
        const std::optional<QImage> ahead = DrawnAhead(prefetch, job);
        QVERIFY(ahead && !ahead->isNull());
        QCOMPARE(*ahead, job.Run());
        QVERIFY(!prefetch.Has(job.Key)); // taken once
        QVERIFY(!prefetch.Take(job.Key));
        QVERIFY(!prefetch.Take("never asked for"));
    }

    void prefetchRefuses_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("guiOnly");
        QTest::newRow("nothing to draw") << QSize() << false;
        QTest::newRow("fonts of the GUI thread") << QSize(20, 20) << true;
        QTest::newRow("larger than memory allows ahead") << QSize(16384, 16384) << false;
    }
    void prefetchRefuses() {
        QFETCH(QSize, size);
        QFETCH(bool, guiOnly);
        TMoviePrefetch prefetch;
        TMovieRasterJob job = ArtJob("box", size);
        job.GuiOnly = guiOnly;
        QVERIFY(!prefetch.Submit(job));
        QVERIFY(!prefetch.Has(job.Key));
    }

    void prefetchAsksOnce() {
        TMoviePrefetch prefetch;
        const TMovieRasterJob job = ArtJob("box", {40, 20});
        QVERIFY(prefetch.Submit(job, 3));
        QVERIFY(!prefetch.Submit(job, 3));
        QVERIFY(prefetch.Has(job.Key));
    }

    // The movie went another way: jobs for earlier frames are forgotten and finish into
    // nothing, later ones stay; Clear forgets all, and the prefetch takes jobs again.
    void prefetchForgetsWhatIsNoLongerNeeded() {
        TMoviePrefetch prefetch;
        const TMovieRasterJob early = ArtJob("box", {40, 20}), late = ArtJob("disc", {40, 20});
        QVERIFY(prefetch.Submit(early, 5));
        QVERIFY(prefetch.Submit(late, 9));
        prefetch.DropBefore(9);
        QVERIFY(!prefetch.Has(early.Key));
        QVERIFY(!prefetch.Take(early.Key));
        QVERIFY(prefetch.Has(late.Key));
        prefetch.Clear();
        QVERIFY(!prefetch.Has(late.Key));
        QVERIFY(!prefetch.Take(late.Key));
        const std::optional<QImage> again = DrawnAhead(prefetch, late);
        QVERIFY(again);
        QCOMPARE(*again, late.Run());
    }

    // Rasters drawn and not taken spend a budget; jobs dropped give it back.
    void prefetchBudgetIsGivenBack() {
        TMoviePrefetch prefetch;
        int accepted = 0;
        TMovieRasterJob job;
        for (; accepted < 1000; ++accepted) {
            job = ArtJob("box", {1024, 1024});
            job.Key += QByteArray::number(accepted);
            if (!prefetch.Submit(job, 1)) break;
        }
        QVERIFY2(accepted > 0 && accepted < 1000, qPrintable(QString::number(accepted)));
        prefetch.DropBefore(2);
        QVERIFY(prefetch.Submit(job, 2));
        prefetch.Clear();
        for (int i = 0; i < accepted; ++i) {
            job.Key = "again" + QByteArray::number(i);
            QVERIFY(prefetch.Submit(job, 3));
        }
    }
};

PLATFORM_TEST_MAIN(TestMovieRasters)
#include "tst_movierasters.moc"
