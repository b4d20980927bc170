/*
 * Rescales nested widgets depth first, skipping child windows, and lays out client-aligned
 * children again at each level.
 */
#include "ScaleControls.h"

#include "Arith.h"
#include "TAlign.h"

#include <QWidget>

namespace {

void ScaleOne(QWidget* c, int M, int D) {
    const QRect r = c->geometry();
    const int x = MulDiv(r.x(), M, D);
    const int y = MulDiv(r.y(), M, D);
    // Scaling the right edge keeps neighbours touching: at 4 / 3, x 2 and width 2 become 3 and 5 -
    // 3 = 2.
    const int w = MulDiv(r.x() + r.width(), M, D) - x;
    const int h = MulDiv(r.y() + r.height(), M, D) - y;
    c->setGeometry(x, y, w, h);
}

void ScaleChildren(QWidget* parent, int M, int D) {
    for (QObject* o : parent->children()) {
        auto* child = qobject_cast<QWidget*>(o);
        if (!child || child->isWindow()) continue;
        ScaleChildren(child, M, D);
        ScaleOne(child, M, D);
        Realign(child);
    }
}

} // namespace

void ScaleControls(QWidget* form, int M, int D) {
    if (M == D) return;
    ScaleChildren(form, M, D);
    Realign(form);
}
