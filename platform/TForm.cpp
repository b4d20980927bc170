#include "TForm.h"

#include "TApplication.h"
#include "TColor.h"

#include <QApplication>
#include <QKeyEvent>

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(clBtnFace));
    setPalette(pal);
    setAutoFillBackground(true);
}

TForm::~TForm() {
    SetKeyPreview(false);
}

void TForm::RunFormCreate() {
    TApplication::Instance().Guard([this] { FormCreate(); });
}

void TForm::SetKeyPreview(bool on) {
    if (on == FKeyPreview || !qApp) return;
    FKeyPreview = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != this) return false;
    // A key nobody accepts travels up to the parents as the same event: the
    // form looks at it only on its first delivery. A new key event may reuse
    // the last one's address (the toolkit makes them on the stack), so only a
    // delivery to a strict ancestor with the same time stamp is a repeat.
    auto* key = static_cast<QKeyEvent*>(event);
    auto* lastWidget = qobject_cast<QWidget*>(FLastKeyReceiver);
    if (event == FLastKey && lastWidget && widget != lastWidget &&
        widget->isAncestorOf(lastWidget) && key->timestamp() == FLastKeyTime)
        return false;
    FLastKey = event;
    FLastKeyReceiver = watched;
    FLastKeyTime = key->timestamp();
    TApplication::Instance().Guard([&] {
        FormKeyDown(ToVirtualKey(key),
                    ToShiftState(key->modifiers(), QApplication::mouseButtons()));
    });
    return false;
}
