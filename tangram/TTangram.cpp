/*
 * Runs the tangram board: the play area with its silhouette on the left, the tray on the right,
 * and pieces carried between them. Pieces holds where each piece lies now, HomePieces the tray
 * state that ResetPieces copies back, and Targets the silhouette's parts. Mouse and touch pick a
 * piece up into Selected and hand it to Drop, where the fit test decides; a hint moves its piece
 * by a timed glide instead. Both ways change PlacedCount, and OnSolved is called when a placing
 * makes it equal the number of parts.
 */
#include "TTangram.h"

#include "Arith.h"
#include "EPlatformError.h"
#include "TApplication.h"
#include "TForgivingDrop.h"
#include "THint.h"
#include "TPuzzleFile.h"
#include "TSettings.h"
#include "TSystem.h"

#include <QTouchEvent>
#include <QWheelEvent>
#include <algorithm>

TTangram::TTangram(QWidget* Panel, const QString& FiguresName)
    : TPaintBox(Panel), FFiguresName(FiguresName) {
    setGeometry(0, 0, Panel->width(), Panel->height());
    PieceCount = 0;
    Selected = -1;
    // LayOut comes before LoadFigures because ReadPiece takes GridUnit and TrayLeft into each
    // piece's scale and origin; SetupFigure needs both the pieces and a figure 0.
    LayOut(width());
    OutlineStyle = 0;
    FigureIndex = 0;
    LoadFigures();
    SetupFigure();
    setAttribute(Qt::WA_AcceptTouchEvents);
    FGlideTimer.setInterval(15);
    QObject::connect(&FGlideTimer, &QTimer::timeout, this, [this] {
        if (FGlideClock.elapsed() >= GlideMilliseconds)
            FinishGlide();
        else
            Invalidate();
    });
}

TTangram::~TTangram() = default;

// Worked in integers, so no width lands on the wrong side of a half.
int32_t TTangram::SplitPoint(int Width) {
    const int64_t tenths = 7 * int64_t(Width);
    int64_t a = tenths / 10;
    const int64_t rest = tenths % 10;
    // Rounds half to even: a width of 45 gives 31 with rest 5, and 31 is odd, so 32; a width of 35
    // gives 24 with rest 5 and stays 24.
    if (rest > 5 || (rest == 5 && a % 2 != 0)) ++a;
    return static_cast<int32_t>(a);
}

// A board too narrow for 18 grid units still gets one pixel per unit.
void TTangram::LayOut(int Width) {
    const int32_t a = SplitPoint(Width);
    GridUnit = std::max<int32_t>(1, (Width - a) / 18);
    // The tray's edge is rounded down to a whole unit, since Regrid counts in whole units from it.
    // A width of 640 splits at 448, the unit is 192 / 18 = 10, and the edge falls at 440.
    TrayLeft = GridUnit * (a / GridUnit);
}

void TTangram::LoadFigures() {
    TPuzzleFile file(FFiguresName, QStringLiteral("TAN"));
    file.SkipLine();
    // The second line names the piece resource. It is loaded before the figures because ReadFigure
    // reads PieceCount rows for each one.
    LoadPieces(QString::fromLatin1(file.ReadText()));
    Figures.clear();
    file.ReadInt(FigureCount);
    // Every figure command needs a figure 0 to show.
    if (FigureCount <= 0)
        throw EPlatformError(
            QStringLiteral("Resource %1 holds no figures (%2)").arg(FFiguresName).arg(FigureCount));
    for (int32_t f = 0; f < FigureCount; ++f) {
        Figures.emplace_back();
        ReadFigure(file, Figures.back());
    }
    Invalidate();
}

void TTangram::ReadFigure(TPuzzleFile& File, TFigpieces& Figure) {
    File.SkipLine();
    Figure.Items.assign(PieceCount, TFigPiece());
    for (TFigPiece& item : Figure.Items) {
        int32_t used, colour, x, y, rotation, flip;
        File.ReadInt6(used, colour, x, y, rotation, flip);
        // A colour index beyond the table gives its first colour.
        item.Color = PieceColors[colour >= 0 && colour < PieceColorCount ? colour : 0];
        if (used > 0) item = {true, x, y, rotation, flip, item.Color};
    }
}

void TTangram::LoadPieces(const QString& Name) {
    Pieces.clear();
    HomePieces.clear();
    PieceCount = 0;
    TPuzzleFile file(Name, QStringLiteral("PCS"));
    file.SkipLine();
    int32_t n = 0;
    file.ReadInt(n);
    // Without pieces there is no game, and the figures would hold no rows to
    // bound their count by the text.
    if (n <= 0)
        throw EPlatformError(QStringLiteral("Resource %1 holds no pieces (%2)").arg(Name).arg(n));
    // Grown piece by piece, so a count far beyond the text fails on reading,
    // not on reserving room.
    for (int32_t k = 0; k < n; ++k)
        ReadPiece(file, Name, k);
    Invalidate();
    HomePieces.resize(Pieces.size());
    for (size_t k = 0; k < Pieces.size(); ++k)
        AssignPiece(HomePieces[k], Pieces[k]);
}

void TTangram::ReadPiece(TPuzzleFile& File, const QString& Name, int Index) {
    File.SkipLine();
    TPiece piece;
    piece.Scale = GridUnit;
    int32_t x, y, r, f, v;
    File.ReadInt4(x, y, r, f);
    piece.Origin = {WrapAdd(TrayLeft, WrapMul(x, GridUnit)), WrapMul(y, GridUnit)};
    File.ReadInt(v);
    // The record holds five corners, and a polygon needs three.
    if (v < 3 || v > TPiece::MaxPoints)
        throw EPlatformError(QStringLiteral("Piece %1 of resource %2 lists %3 corners, not 3 to %4")
                                 .arg(Index + 1)
                                 .arg(Name)
                                 .arg(v)
                                 .arg(TPiece::MaxPoints));
    for (int32_t i = 0; i < v; ++i)
        File.ReadInt2(piece.Points[i].X, piece.Points[i].Y);
    piece.PointCount = v;
    piece.Pivot = {0, 0};
    piece.Color = 0xFFFFFF;
    piece.Movable = true;
    TurnAndFlip(piece, r, f);
    UpdateScreen(piece);
    Pieces.push_back(piece);
    ++PieceCount;
}

void TTangram::ResetPieces() {
    // The glide is dropped, not landed: landing would change PlacedCount and could call OnSolved
    // for a board about to be cleared.
    CancelGlide();
    for (size_t i = 0; i < Pieces.size(); ++i)
        AssignPiece(Pieces[i], HomePieces[i]);
    PlacedCount = 0;
    Invalidate();
}

void TTangram::PlaceOnFigure(TPiece& Piece, const TFigPiece& Place) const {
    // Place counts units from the board's corner, MoveTo from the piece's own origin, so the
    // origin is taken off in units. With a unit of 10, an origin at 470 and Place.X = 12, the
    // pivot goes to 12 - 47 = -35, which is pixel 470 - 350 = 120. The turn is made about the
    // pivot and so leaves it there.
    MoveTo(Piece, {WrapSub(Place.X, Piece.Origin.X / Piece.Scale),
                   WrapSub(Place.Y, Piece.Origin.Y / Piece.Scale)});
    TurnAndFlip(Piece, Place.Rotation, Place.Flip);
}

// The parts are built from the pieces as they lie at home, which is where
// SetupFigure's first reset has put them.
std::vector<TPiece> TTangram::FigureParts(int32_t F) const {
    std::vector<TPiece> parts;
    if (F < 0 || F >= static_cast<int32_t>(Figures.size())) return parts;
    const std::vector<TFigPiece>& items = Figures[F].Items;
    for (size_t i = 0; i < HomePieces.size() && i < items.size(); ++i) {
        // Unused pieces give no part, so an index into the result is not a piece index.
        if (!items[i].Used) continue;
        TPiece t;
        AssignPiece(t, HomePieces[i]);
        PlaceOnFigure(t, items[i]);
        t.Color = SilhouetteColor;
        t.Movable = false;
        UpdateScreen(t);
        parts.push_back(t);
    }
    return parts;
}

void TTangram::SetupFigure() {
    ResetPieces();
    const std::vector<TFigPiece>& items = Figures[FigureIndex].Items;
    for (size_t i = 0; i < Pieces.size() && i < items.size(); ++i) {
        HomePieces[i].Color = items[i].Color;
        HomePieces[i].Shown = items[i].Used;
    }
    Targets = FigureParts(FigureIndex);
    // The second reset passes the figure's colours and Shown flags, just written to HomePieces, on
    // to Pieces.
    ResetPieces();
}

void TTangram::Resized() {
    FinishGlide(); // a hint in flight lands first: its path was reckoned in the old pixels
    const int32_t unit = GridUnit, tray = TrayLeft / GridUnit;
    LayOut(width());
    if (GridUnit == unit && TrayLeft / GridUnit == tray) return Invalidate();
    for (size_t i = 0; i < Pieces.size(); ++i) {
        // The side a piece lies on is judged by its old pixels against the old edge, before Regrid
        // changes them. Home states count as in the tray, the silhouette's parts as in the play
        // area.
        Regrid(Pieces[i], unit, tray, Pieces[i].ScreenPivot.X > tray * unit);
        if (i < HomePieces.size()) Regrid(HomePieces[i], unit, tray, true);
    }
    for (TPiece& t : Targets)
        Regrid(t, unit, tray, false);
    // MouseMove pulls a carried piece towards the pointer, so the pointer is put on the pivot's
    // new place; otherwise the next movement could drag the piece off the units it has just kept.
    if (Selected >= 0) {
        const TPiece& p = Pieces[Selected];
        const QPoint screen = ClientToScreen(QPoint(p.ScreenPivot.X, p.ScreenPivot.Y));
        SetCursorPos(screen.x(), screen.y());
    }
    Invalidate();
}

// Every piece's origin lies a whole number of grid units from the tray's left edge (its home
// place), which moves by whole units as the tray is laid out again: a piece in the tray moves
// with it, a piece in the play area keeps its units from the board's left edge.
void TTangram::Regrid(TPiece& Piece, int32_t OldUnit, int32_t OldTray, bool InTray) const {
    const int32_t tray = TrayLeft / GridUnit;
    // Going from a width of 640 (unit 10, edge at 44 units) to 780 (unit 13, edge at 42), an
    // origin at 470 becomes (47 - 44 + 42) * 13 = 585. A piece in the play area then moves 44 - 42
    // = 2 units right, so a corner at 47 - 35 = 12 units from the left stays at 45 - 33 = 12.
    Piece.Origin = {WrapMul(Piece.Origin.X / OldUnit - OldTray + tray, GridUnit),
                    WrapMul(Piece.Origin.Y / OldUnit, GridUnit)};
    Piece.Scale = GridUnit;
    if (InTray)
        UpdateScreen(Piece);
    else
        MoveBy(Piece, {OldTray - tray, 0});
}

void TTangram::ShowSolution() {
    // PlacedCount stays at 0 from this reset, so the shown answer does not count as solved:
    // picking up one of its pieces takes the count to -1, and dropping it again brings it back to
    // 0.
    ResetPieces();
    const std::vector<TFigPiece>& items = Figures[FigureIndex].Items;
    for (size_t i = 0; i < Pieces.size() && i < items.size(); ++i)
        if (items[i].Used) PlaceOnFigure(Pieces[i], items[i]);
    Invalidate();
}

void TTangram::NextFigure() {
    ++FigureIndex;
    if (FigureIndex > FigureCount - 1) FigureIndex = 0;
    SetupFigure();
}

void TTangram::PrevFigure() {
    --FigureIndex;
    if (FigureIndex < 0) FigureIndex = FigureCount - 1;
    SetupFigure();
}

void TTangram::SetOutlineStyle(uint8_t Value) {
    if (Value == OutlineStyle) return;
    OutlineStyle = Value;
    Invalidate();
}

void TTangram::Paint() {
    TCanvas& canvas = Canvas();
    const QRect clip = ClipRect();
    const int left = clip.left(), top = clip.top();
    const int right = left + clip.width(), bottom = top + clip.height();
    canvas.Brush.Color = canvas.Pen.Color = PlayAreaColor;
    canvas.Pen.Width = 1;
    canvas.Rectangle(left, top, TrayLeft, bottom);
    canvas.Brush.Color = canvas.Pen.Color = TrayColor;
    canvas.Rectangle(TrayLeft, top, right, bottom);
    if (FigureIndex >= 0 && FigureIndex <= FigureCount) {
        canvas.Brush.Color = SilhouetteColor;
        canvas.Pen.Color = OutlineColors[OutlineStyle > 0 ? 1 : 0];
        canvas.Pen.Width = 1;
        for (const TPiece& part : Targets) {
            QPoint points[TPiece::MaxPoints];
            for (int i = 0; i < part.PointCount; ++i)
                points[i] = QPoint(part.ScreenPoints[i].X, part.ScreenPoints[i].Y);
            canvas.Polygon(points, part.PointCount);
        }
    }
    // Painted from the last piece to the first, so that index 0 ends on top, as the pick-up scans
    // expect. The gliding piece is drawn from its outline below, because its record keeps the
    // starting place until FinishGlide.
    for (int j = static_cast<int>(Pieces.size()) - 1; j >= 0; --j)
        if (j != Selected && j != FGlidePiece) DrawPiece(Pieces[j], canvas);
    if (Selected >= 0) DrawPiece(Pieces[Selected], canvas);
    if (FGlidePiece >= 0) {
        canvas.Pen.Color = 0x808080;
        canvas.Pen.Width = 2;
        canvas.Brush.Color = Pieces[FGlidePiece].Color;
        const QPolygon outline = GlideOutline().toPolygon();
        canvas.Polygon(outline.constData(), static_cast<int>(outline.size()));
    }
}

void TTangram::MouseDown(TMouseButton Button, TShiftState, int X, int Y) {
    FinishGlide();
    if (Selected < 0) {
        PickUp(Button, X, Y);
        return;
    }
    if (Button == TMouseButton::mbRight) {
        RotateStep(Pieces[Selected]);
        Invalidate();
    } else if (Button == TMouseButton::mbLeft) {
        Drop({X, Y});
    }
}

// The scan runs from index 0, the piece painted on top. A piece the current
// figure hides is never picked up: it cannot be seen, so a press there would
// leave the child carrying nothing visible.
int32_t TTangram::PieceAt(const TPoint& At) const {
    for (size_t i = 0; i < Pieces.size(); ++i) {
        const TPiece& piece = Pieces[i];
        if (piece.Movable && piece.Shown && PointInPiece(piece, At) == piInside)
            return static_cast<int32_t>(i);
    }
    return -1;
}

void TTangram::PickUp(TMouseButton Button, int X, int Y) {
    const TPoint at{X, Y};
    for (size_t i = 0; i < Pieces.size(); ++i) {
        TPiece& piece = Pieces[i];
        if (!piece.Movable || !piece.Shown || PointInPiece(piece, at) != piInside) continue;
        const QPoint screen = ClientToScreen(QPoint(piece.ScreenPivot.X, piece.ScreenPivot.Y));
        // The pointer jumps to the pivot because MouseMove measures from there; without it the
        // first movement could shift the piece by the distance between press and pivot.
        SetCursorPos(screen.x(), screen.y());
        Selected = FLastPicked = static_cast<int32_t>(i);
        FWheelRest = 0;
        piece.Carried = true;
        // A pivot left of the tray's edge means the piece lay in the play area, so it leaves the
        // count of placed pieces.
        if (piece.ScreenPivot.X < TrayLeft) --PlacedCount;
        if (Button == TMouseButton::mbRight) RotateStep(piece);
        Invalidate();
        return;
    }
}

// With the forgiving drop a refused drop may still land one unit away; what
// lands there has passed the same fit test.
void TTangram::Drop(const TPoint& Pointer) {
    TPiece& piece = Pieces[Selected];
    if (!CanDrop() && TSettings::Current().ForgivingDrop)
        if (const auto offset = TForgivingDrop::Find(FitTest(), Selected, Pointer))
            MoveBy(piece, *offset);
    if (CanDrop()) {
        piece.Carried = false;
        ++PlacedCount;
        Invalidate();
        // Selected is cleared before OnSolved is called, so the handler finds nothing carried.
        Selected = -1;
        if (PlacedCount == static_cast<int32_t>(Targets.size()) && OnSolved) OnSolved(this);
    } else if (piece.ScreenPivot.X > TrayLeft) {
        // A refused piece goes home when its pivot is right of the tray's edge; at the edge or
        // left of it the board beeps and the piece stays carried.
        AssignPiece(piece, HomePieces[Selected]);
        Invalidate();
        Selected = -1;
    } else {
        MessageBeep(MB_OK);
    }
}

void TTangram::MouseMove(TShiftState, int X, int Y) {
    if (Selected < 0) return;
    TPiece& piece = Pieces[Selected];
    const int64_t dx = int64_t(X) - piece.ScreenPivot.X;
    const int64_t dy = int64_t(Y) - piece.ScreenPivot.Y;
    const int64_t s = piece.Scale;
    if (std::abs(dx) <= s && std::abs(dy) <= s) return;
    // Division cuts towards zero, so the piece moves in whole units and stops less than one unit
    // short of the pointer: with a scale of 10, dx = 27 moves it 2 units and leaves 7.
    MoveBy(piece, {static_cast<int32_t>(dx / s), static_cast<int32_t>(dy / s)});
    Invalidate();
}

void TTangram::FlipSelected() {
    FinishGlide();
    if (Selected < 0) return;
    Mirror(Pieces[Selected]);
    Invalidate();
}

bool TTangram::CanDrop() const {
    if (Selected < 0 || Selected >= static_cast<int32_t>(Pieces.size())) return false;
    return FitTest().Fits(Pieces[Selected], Selected);
}

bool TTangram::TurnSelected(int Steps) {
    FinishGlide();
    // With nothing carried, the piece picked up last is turned instead, provided it is shown and
    // its pivot is in the tray. One lying in the play area is left alone, since a turn could spoil
    // its fit.
    int32_t i = Selected;
    if (i < 0 && FLastPicked >= 0 && FLastPicked < static_cast<int32_t>(Pieces.size()) &&
        Pieces[FLastPicked].Shown && Pieces[FLastPicked].ScreenPivot.X >= TrayLeft)
        i = FLastPicked;
    if (i < 0 || Steps == 0) return false;
    // Eight steps give the corners back exactly, so seven are one step back.
    const int clockwise = ((Steps % 8) + 8) % 8;
    for (int k = 0; k < clockwise; ++k)
        RotateStep(Pieces[i]);
    Invalidate();
    return true;
}

void TTangram::Wheel(int AngleDelta) {
    if (Selected < 0) {
        FWheelRest = 0;
        return;
    }
    FWheelRest += AngleDelta;
    // A notch is 120, and smaller steps of a fine wheel add up in FWheelRest: three deltas of 50
    // reach 150, which makes one notch and leaves 30. Positive notches turn anticlockwise, hence
    // the minus below.
    const int notches = FWheelRest / 120;
    FWheelRest -= notches * 120;
    if (notches != 0) TurnSelected(-notches);
}

void TTangram::wheelEvent(QWheelEvent* Event) {
    Wheel(Event->angleDelta().y());
    Event->accept();
}

void TTangram::TouchDown(int X, int Y) {
    FinishGlide();
    FTouch = {true, false, false, {X, Y}, {}};
    if (Selected < 0) {
        const int32_t i = PieceAt({X, Y});
        if (i < 0) return;
        Selected = FLastPicked = i;
        FWheelRest = 0;
        Pieces[i].Carried = true;
        if (Pieces[i].ScreenPivot.X < TrayLeft) --PlacedCount;
        // Tells TouchUp that this touch did the picking, so lifting the finger without a move does
        // not also turn the piece.
        FTouch.Picked = true;
        Invalidate();
    }
    const TPoint pivot = Pieces[Selected].ScreenPivot;
    // The finger keeps its distance to the pivot, where PickUp moves the pointer instead. A finger
    // set down beside a piece already carried therefore drags it just as well.
    FTouch.Grab = {pivot.X - X, pivot.Y - Y};
}

// The pivot goes to the grid point nearest the finger's place plus the grab,
// so the piece keeps its place under the finger.
void TTangram::TouchMove(int X, int Y) {
    if (!FTouch.Down || Selected < 0) return;
    if (!FTouch.Moved && std::abs(X - FTouch.Start.X) < TouchSlop &&
        std::abs(Y - FTouch.Start.Y) < TouchSlop)
        return;
    FTouch.Moved = true;
    TPiece& piece = Pieces[Selected];
    const int s = piece.Scale;
    const auto nearest = [s](int64_t d) {
        // Rounds to the nearest unit, halves away from zero; the sign is taken out first because
        // integer division cuts towards zero. With s = 10, 14 gives 1, 15 gives 2 and -15 gives
        // -(20 / 10) = -2.
        return static_cast<int32_t>(d >= 0 ? (d + s / 2) / s : -((-d + s / 2) / s));
    };
    const TPoint step{nearest(int64_t(X) + FTouch.Grab.X - piece.ScreenPivot.X),
                      nearest(int64_t(Y) + FTouch.Grab.Y - piece.ScreenPivot.Y)};
    if (step.X == 0 && step.Y == 0) return;
    MoveBy(piece, step);
    Invalidate();
}

void TTangram::TouchUp(int X, int Y) {
    if (!FTouch.Down) return;
    const TTouch touch = FTouch;
    FTouch = {};
    if (Selected < 0) return;
    if (touch.Moved) {
        TouchMove(X, Y);
        Drop({X + touch.Grab.X, Y + touch.Grab.Y});
    } else if (!touch.Picked && PointInPiece(Pieces[Selected], {X, Y}) != piOutside) {
        // A tap on the piece already carried turns it; edges and corners count as a hit here,
        // unlike when picking up. The piece stays carried and can be tapped again.
        RotateStep(Pieces[Selected]);
        Invalidate();
    }
}

// Only the first finger on a touch screen counts (a touchpad's touches are
// left to become mouse events); a cancelled touch ends like a lift without a
// move, so it turns nothing and drops nothing.
bool TTangram::event(QEvent* Event) {
    const QEvent::Type type = Event->type();
    if (type != QEvent::TouchBegin && type != QEvent::TouchUpdate && type != QEvent::TouchEnd &&
        type != QEvent::TouchCancel)
        return TPaintBox::event(Event);
    auto* touch = static_cast<QTouchEvent*>(Event);
    if (touch->device() && touch->device()->type() != QInputDevice::DeviceType::TouchScreen)
        return TPaintBox::event(Event);
    // Qt sends the later updates and the end of a touch to a widget that accepted its begin, so
    // this comes before the returns below.
    Event->accept();
    if (type == QEvent::TouchCancel) {
        FTouch = {};
        return true;
    }
    if (touch->points().isEmpty()) return true;
    const QEventPoint& point = touch->points().first();
    const QPoint at = point.position().toPoint();
    TApplication::Instance().Guard([&] {
        if (point.state() == QEventPoint::Pressed)
            TouchDown(at.x(), at.y());
        else if (point.state() == QEventPoint::Released)
            TouchUp(at.x(), at.y());
        else
            TouchMove(at.x(), at.y());
    });
    return true;
}

bool TTangram::Hint() {
    FinishGlide();
    if (Selected >= 0) {
        // PlacedCount needs no change here: picking the piece up already took it out of the count
        // if it lay in the play area.
        AssignPiece(Pieces[Selected], HomePieces[Selected]);
        Selected = -1;
        Invalidate();
    }
    const THintMove move = THint::Next(FitTest(), HomePieces);
    if (move.Kind == THintMove::None) return false;
    FGlidePiece = move.Piece;
    // For a move of the other kind FinishGlide lowers the count instead of raising it. Until the
    // landing neither the piece's record nor PlacedCount changes.
    FGlidePlaces = move.Kind == THintMove::Place;
    FGlide = TPieceGlide(Pieces[move.Piece], move.To);
    FGlideClock.start();
    FGlideTimer.start();
    Invalidate();
    return true;
}

QPolygonF TTangram::GlideOutline() const {
    if (FGlidePiece < 0) return {};
    return FGlide.At(FGlideClock.isValid() ? FGlideClock.elapsed() / double(GlideMilliseconds) : 1);
}

void TTangram::CancelGlide() {
    FGlideTimer.stop();
    FGlidePiece = -1;
}

void TTangram::FinishGlide() {
    if (FGlidePiece < 0) return;
    // The index is saved because CancelGlide sets FGlidePiece to -1. With that done first, a
    // handler called from OnSolved cannot land the same glide again.
    const int32_t i = FGlidePiece;
    CancelGlide();
    const bool shown = Pieces[i].Shown;
    AssignPiece(Pieces[i], FGlide.To);
    Pieces[i].Shown = shown;
    Invalidate();
    if (!FGlidePlaces) {
        --PlacedCount;
        return;
    }
    ++PlacedCount;
    // The same test as in Drop, so a figure whose last piece is laid by a hint counts as solved
    // too.
    if (PlacedCount == static_cast<int32_t>(Targets.size()) && OnSolved) OnSolved(this);
}
