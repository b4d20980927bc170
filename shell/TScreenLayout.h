#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QTransform>

// Where the front panel's stage, the work area and the banner lie on a screen. The stage is
// scaled by one factor and centred, so nothing on it is distorted; the bands it leaves at the
// sides (wide screens) or above and below (tall screens) are filled by the panel's bleeding
// artwork. Every place is in the window's logical pixels; Dpr says how many device pixels
// one of them holds, for whoever draws.
struct TScreenLayout {
    static constexpr int StageWidth = 1024;
    static constexpr int StageHeight = 768;
    // The panel's hole, on the stage: the work area covers exactly this.
    static constexpr QRect Hole{192, 144, 640, 480};
    // The banner's stage place: 668, 30; 112 x 56 at the 800-pixel reference width.
    static QRectF BannerOnStage();

    QSize Screen;
    double Dpr = 1;
    double K = 1;  // stage pixel → window pixels
    double Ox = 0; // window place of the stage's top left
    double Oy = 0;
    QRect WorkArea;
    QRect Banner;

    static TScreenLayout For(const QSize& screen, double dpr = 1);
    // The uniform fit of a stage of `stage` size centred in a box of `box` size.
    static QTransform Fit(const QSizeF& stage, const QSizeF& box);

    QTransform StageToWindow() const;
    QPointF Map(const QPointF& stage) const { return {Ox + K * stage.x(), Oy + K * stage.y()}; }
    // The stage's own rectangle on the window (it may reach past the screen by a fraction).
    QRectF StageRect() const { return {Ox, Oy, K * StageWidth, K * StageHeight}; }
};
