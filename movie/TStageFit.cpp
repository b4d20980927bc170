/*
 * Scales a stage by the smaller of the two size ratios and centres it: 100x50 in 200x200 gives
 * scale 2, offset (0, 50).
 */
#include "TStageFit.h"

#include <algorithm>

QTransform TStageFit::Of(const QSizeF& stage, const QSizeF& box) {
    if (stage.isEmpty() || box.isEmpty()) return QTransform::fromScale(0, 0);
    const double k = std::min(box.width() / stage.width(), box.height() / stage.height());
    return QTransform(k, 0, 0, k, (box.width() - stage.width() * k) / 2,
                      (box.height() - stage.height() * k) / 2);
}
