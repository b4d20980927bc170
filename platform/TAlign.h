#pragma once

class QWidget;

enum class TAlign { alNone, alClient };

// A control aligned to its parent's whole client area follows every resize of
// the parent, and is laid out again after a rescale.
void SetAlign(QWidget* control, TAlign align);
TAlign AlignOf(const QWidget* control);
void Realign(QWidget* parent);
