#pragma once

#include <QSizeF>
#include <QTransform>

// A stage shown in a box: scaled by one factor for both directions, so nothing on it is
// distorted, and centred, the bands it leaves at the sides or above and below split evenly.
struct TStageFit {
    // The uniform fit of a stage of `stage` size centred in a box of `box` size; a scale of
    // zero when either is empty.
    static QTransform Of(const QSizeF& stage, const QSizeF& box);
};
