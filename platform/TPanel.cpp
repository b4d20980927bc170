/*
 * Paints its background in clBtnFace: the palette holds the colour, auto-fill makes it show.
 */
#include "TPanel.h"

#include "ControlTypes.h"
#include "TColor.h"

#include <QPalette>

TPanel::TPanel(QWidget* parent) : QWidget(parent) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(clBtnFace));
    setPalette(pal);
    setAutoFillBackground(true);
}
