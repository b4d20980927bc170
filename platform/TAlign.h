#pragma once

class QWidget;

enum class TAlign { alNone, alClient };

// A control aligned to its parent's whole client area follows every resize of
// the parent, and is laid out again after a rescale.
void SetAlign(QWidget* control, TAlign align);
TAlign AlignOf(const QWidget* control);
void Realign(QWidget* parent);
// Moves and sizes a control and lays out its aligned children at once, also
// while it is hidden (when Qt holds back the resize notice).
void SetBounds(QWidget* control, int left, int top, int width, int height);
