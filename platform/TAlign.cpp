/*
 * Keeps client-aligned controls at their parent's size. The alignment is stored as a dynamic
 * property on the control, and a filter on the parent calls Realign at each resize.
 */
#include "TAlign.h"

#include <QEvent>
#include <QWidget>

namespace {

const char* const AlignProperty = "vtAlign";
const char* const FilterProperty = "vtAlignFilter";

class TAlignFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) Realign(static_cast<QWidget*>(watched));
        // False lets the parent still handle the event itself.
        return false;
    }
};

} // namespace

void SetAlign(QWidget* control, TAlign align) {
    control->setProperty(AlignProperty, static_cast<int>(align));
    QWidget* parent = control->parentWidget();
    if (!parent) return;
    // The flag property keeps repeated calls from stacking filters. The filter is owned by the
    // parent and is deleted with it.
    if (!parent->property(FilterProperty).toBool()) {
        parent->installEventFilter(new TAlignFilter(parent));
        parent->setProperty(FilterProperty, true);
    }
    Realign(parent);
}

TAlign AlignOf(const QWidget* control) {
    // A control without the property reads as 0, which is alNone.
    return static_cast<TAlign>(control->property(AlignProperty).toInt());
}

void Realign(QWidget* parent) {
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && !w->isWindow() && AlignOf(w) == TAlign::alClient) w->setGeometry(parent->rect());
    }
}

void SetBounds(QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(left, top, width, height);
    Realign(control);
}
