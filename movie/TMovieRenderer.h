#pragma once

#include "TMovieColor.h"
#include "TMovieRasters.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSet>
#include <QSize>
#include <QString>
#include <QTransform>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class TMovieDocument;
class TMovieInstance;
class TMovieSymbol;
class TMoviePlayer;
class QThreadPool;

// Turns the stage into pixels of a widget of a given size: each frame a display
// list of the artwork pieces on the stage, compared with the last one so that only
// the rectangles that changed are painted again, each piece a cached raster. The
// pieces at the bottom that have stood still for two frames are composed once into
// a base, so a repaint above them is one copy plus what lies on top.
class TMovieRenderer {
public:
    void SetDocument(const TMovieDocument* document);
    void SetSize(const QSize& size);
    QSize Size() const { return FSize; }
    // Stage → widget pixels: one scale for both directions, the stage centred.
    QTransform StageToDevice() const;

    // Takes in the stage as it stands; returns the widget region that must be painted again.
    QRegion Update(const TMovieInstance* root);
    void Paint(QPainter& painter, const QRegion& region);

    TMovieRenderer();
    ~TMovieRenderer();

    // Off, a repaint is painted through the painter given, on this thread; on, straight
    // into the target's pixels through views of them, and a large repaint on up to
    // MaxStrips threads at once. For every renderer of the process; set before the first
    // paint.
    struct TTricks {
        bool Strips = true;
    };
    static void SetTricks(const TTricks& tricks);
    static const TTricks& Tricks();

    // Rehearses the movie silently from its first frame and has the rasters of its frames
    // `from` to `from + frames - 1` drawn ahead on worker threads, each at most Lead frames
    // before it is due (the clock paces the real frames; a raster not ready yet is waited
    // for). Advance moves the rehearsal on with the movie.
    void Prefetch(int from, int frames);
    static constexpr int Lead = 4;
    static constexpr int DropSlack = 12;
    // The movie's clock: `steps` frames were stepped since its first frame. Keeps the
    // rehearsal Lead frames ahead and lets rasters out of use go.
    void Advance(quint64 steps);

    const TMovieRasters& Rasters() const { return FRasters; }
    // The stage's background is fully opaque: the widget need not show what lies under it.
    bool Opaque() const { return FBackground.alpha() == 255; }
    int BaseItems() const { return FBaseCount; }

private:
    struct TItem {
        quint64 Serial = 0;
        const TMovieSymbol* Symbol = nullptr;
        QTransform Device;
        double Alpha = 1;
        TMovieColor Color;
        QString Text;
        bool Moving = false; // its size or turn is new: drawn resampled from the ladder
        const TMovieInstance* Inst = nullptr; // while the display list is made only
        QRect Rect;                           // where it paints, within the widget
        QPoint At;                     // top left of an exact raster (may lie outside the widget)
        QPoint Shift;                  // the whole pixels an exact raster is moved by (a part of a
                                       // piece larger than the widget may lie at the same At)
        std::optional<QRect> Ink;      // of an exact raster, from At: the part not transparent
        bool Whole = false;            // drawn exactly, from a raster of the whole piece
        TMovieRasters::THandle Raster; // of the exact raster, once it was drawn from it
        // Drawn exactly from the same raster (perhaps at another place or opacity).
        bool SameRaster(const TItem& o) const {
            return Whole && o.Whole && Symbol == o.Symbol && Color == o.Color && Text == o.Text &&
                   At - Shift == o.At - o.Shift && SameTurn(Device, o.Device);
        }
        // Drawn from the same cached exact raster: a whole one serves a piece anywhere, a
        // part of one only at the same whole pixels.
        bool SameSource(const TItem& o) const {
            return !Moving && !o.Moving && Symbol == o.Symbol && Color == o.Color &&
                   Text == o.Text && Whole == o.Whole && SameTurn(Device, o.Device) &&
                   (Whole || Shift == o.Shift);
        }
        // Everything its placement is reckoned from is as it was.
        bool StandsAs(const TItem& o) const {
            return !Moving && Symbol == o.Symbol && Device == o.Device && Alpha == o.Alpha &&
                   Color == o.Color && Text == o.Text;
        }
        // The same size, turn and flip (wherever the two lie).
        static bool SameTurn(const QTransform& a, const QTransform& b) {
            return a.m11() == b.m11() && a.m12() == b.m12() && a.m21() == b.m21() &&
                   a.m22() == b.m22();
        }
        // An exact raster is blitted at whole pixels: a piece creeping along a path by a
        // fraction of a pixel looks the same until its blit moves.
        bool SameLook(const TItem& o) const {
            if (Symbol != o.Symbol || Alpha != o.Alpha || !(Color == o.Color) || Text != o.Text ||
                Moving != o.Moving)
                return false;
            if (Moving) return Device == o.Device;
            return At == o.At && Shift == o.Shift && SameTurn(Device, o.Device);
        }
    };
    void Collect(const TMovieInstance& inst, const QTransform& parent, double alpha,
                 const TMovieColor& color, std::vector<TItem>& out) const;
    void Place(TItem& item, const TItem* before);
    std::vector<int> Match(const std::vector<TItem>& now) const;
    QRegion Compare(const std::vector<TItem>& now, const std::vector<int>& was) const;
    static QRegion Simplify(std::vector<QRect> rects);
    static constexpr qint64 MergeSlack = 64 * 64;
    static constexpr qint64 MaxLoopRasterPixels = 1024 * 1024;
    int StillPrefix(const std::vector<TItem>& now) const;
    struct TDraw {
        const TItem* Item = nullptr;
        QImage Image;
        QTransform Ladder;
    };
    std::vector<TDraw> Resolve(size_t from, size_t to, const std::vector<QRect>& rects);
    static void DrawResolved(QPainter& painter, const TDraw& draw, const QRect& clip);
    void PaintRect(QPainter& painter, const QRect& rect, const std::vector<TDraw>& draws) const;
    void PaintRects(QPainter& painter, const std::vector<QRect>& rects, bool large,
                    const std::vector<TDraw>& draws) const;
    bool Large(const std::vector<QRect>& rects) const;
    // The pixels a painter's engine paints on, when they can be painted straight: an image
    // (a widget's backing store, or an image painted on) of 32 bits a pixel reached by a
    // plain offset. Region: the part of the repaint that lies there and may be painted.
    struct TPixels {
        QImage* Image = nullptr;
        QPoint Offset; // widget → image
        QRegion Region;
        QImage View(int rows) const; // over the image's first rows
    };
    static bool Pixels(QPainter& painter, const QRegion& region, TPixels& out);
    bool PaintInStrips(const TPixels& pixels, const std::vector<TDraw>& draws);
    static std::vector<QRect> Columns(const QRegion& region);
    static QThreadPool& StripPool();
    static void Spread(const std::vector<std::function<void()>>& tasks);
    static constexpr int MaxStrips = 8;
    // A large repaint of a small control (a button's movie, some hundred pixels across) is
    // painted on this thread: handing it to the strips costs more than painting it, and such
    // a control repaints itself whole many times a second at rest.
    static constexpr qint64 MinStripPixels = 256 * 1024;
    static constexpr int BandRows = 64;
    void BuildBase();
    QImage::Format BaseFormat() const;
    void SplitBase();
    static constexpr quint64 SplitBaseFrames = 12;
    void PaintBase(QPainter& painter, const QRect& rect) const;
    void ReleaseBase();
    static constexpr quint64 ReleaseBaseFrames = 4;
    void RehearseTo(int frame);
    QSet<QByteArray> KeysOnStage() const;
    void GiveBack(bool arrived);
    static constexpr quint64 ArrivalKeepFrames = 24;
    static constexpr int GiveBackKiB = 1024;
    static constexpr quint64 GiveBackFrames = 48;

    const TMovieDocument* FDoc = nullptr;
    QSize FSize;
    QColor FBackground = Qt::white;
    std::vector<TItem> FItems;
    bool FAll = true;
    TMovieRasters FRasters;
    // Exact rasters for sizes and turns seen before: a looping motion is drawn exactly
    // from its second round on. Each turn is kept with the frame it was first seen on: two
    // pieces of one symbol turning together show the same turn on one frame, and that is
    // not yet a loop.
    QHash<QByteArray, quint64> FSeen;
    std::vector<QImage> FBase; // in columns of FBaseColumn pixels from the left
    int FBaseColumn = 0;
    static constexpr int RestBaseColumn = 256;
    int FBaseCount = 0;  // items composed into FBase
    int FBaseWanted = 0; // items to compose at the next paint
    int FLastPrefix = 0;
    quint64 FFrame = 0;     // the clock's, from Advance
    quint64 FBaseFrame = 0; // when the base was composed
    bool FBaseReleased = false;
    bool FAtRest = false; // the root timeline stands still
    bool FWasAtRest = false;
    quint64 FRestSince = 0; // the frame the stage came to rest
    int FFreedKiB = 0;      // dropped since the heap was last given back
    quint64 FLastGiveBack = 0;
    int FMadeAtGiveBack = 0; // the rasters made then
    // The rehearsal: a silent player of the same movie, its frame, and the frames it asks
    // rasters for.
    std::unique_ptr<TMoviePlayer> FRehearsal;
    std::unique_ptr<TMovieRenderer> FProbe;
    int FRehearsed = 0;
    int FAheadFrom = 0;
    int FAheadTo = 0;
};
