#pragma once

#include <QImage>

// The default stretch of the drawing surface, black on white: an enlarged axis
// repeats pixels (destination d takes source floor(d * src / dst)); a shrunk
// axis keeps, for each destination pixel, the bitwise AND of the colours of
// every source pixel that maps onto it (source s maps to floor(s * dst / src)),
// so dark outlines survive a reduction.
QImage StretchBlackOnWhite(const QImage& source, int width, int height);
