#pragma once

// How an entry of the display list compares with the one it was on the last frame, part by
// part. Each part is one thing a raster, its place or its look is reckoned from; what may be
// kept from one frame to the next is a combination of parts, named below, so that the
// combinations differ only in the parts they name.
struct TMovieLikeness {
    bool Art = false;       // the same symbol, colour and text: the same picture
    bool Turn = false;      // the same size, turn and flip (wherever the two lie)
    bool Place = false;     // the same transform to the widget, to the last fraction of a pixel
    bool Alpha = false;     // the same opacity
    bool Pixels = false;    // blitted at the same whole pixels (the same At and Shift)
    bool Shift = false;     // moved by the same whole pixels
    bool Origin = false;    // rasters whose own origins lie alike (the same At - Shift)
    bool Mode = false;      // both drawn exactly, or both resampled from the ladder
    bool BothExact = false; // neither resampled from the ladder
    bool BothWhole = false; // both drawn exactly from a raster of the whole piece
    bool Whole = false;     // both from a raster of the whole piece, or neither

    // Everything its placement is reckoned from is as it was: it stands where it stood (an
    // entry not placed yet counts as exact).
    bool Stands() const { return BothExact && Art && Place && Alpha; }
    // Drawn from the same cached exact raster: a whole one serves a piece anywhere, a part of
    // one only at the same whole pixels.
    bool SameSource() const { return BothExact && Art && Turn && Whole && (BothWhole || Shift); }
    // Drawn exactly from the same whole raster (perhaps at another place or opacity).
    bool SameRaster() const { return BothWhole && Art && Turn && Origin; }
    // The same pixels on the widget wherever it lies within them. An exact raster is blitted
    // at whole pixels: a piece creeping along a path by a fraction of a pixel looks the same
    // until its blit moves; a resampled one only where it stands exactly as it stood.
    bool SameLook() const { return Art && Alpha && Mode && (BothExact ? Pixels && Turn : Place); }
};
