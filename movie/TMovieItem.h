#pragma once

#include "TMovieColor.h"
#include "TMovieLikeness.h"
#include "TMovieRasters.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QTransform>
#include <optional>

class TMovieInstance;
class TMovieSymbol;

// One artwork piece or text of the display list: what is drawn, where and how.
struct TMovieItem {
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

    // How this entry compares with `was`, part by part.
    TMovieLikeness Against(const TMovieItem& was) const {
        TMovieLikeness l;
        l.Art = Symbol == was.Symbol && Color == was.Color && Text == was.Text;
        l.Turn = SameTurn(Device, was.Device);
        l.Place = Device == was.Device;
        l.Alpha = Alpha == was.Alpha;
        l.Pixels = At == was.At && Shift == was.Shift;
        l.Shift = Shift == was.Shift;
        l.Origin = At - Shift == was.At - was.Shift;
        l.Mode = Moving == was.Moving;
        l.BothExact = !Moving && !was.Moving;
        l.BothWhole = Whole && was.Whole;
        l.Whole = Whole == was.Whole;
        return l;
    }
    // The same size, turn and flip (wherever the two lie).
    static bool SameTurn(const QTransform& a, const QTransform& b) {
        return a.m11() == b.m11() && a.m12() == b.m12() && a.m21() == b.m21() && a.m22() == b.m22();
    }
    // The key of the raster it is drawn from.
    QByteArray Key(const TMovieRasters& rasters) const {
        return rasters.KeyOf(*Symbol, Text, Device, Color, Moving);
    }
};
