#pragma once

class QWidget;

// Rescales the children of a form by M / D, as the platform does at start-up:
// each direct child in creation order, nested children before their parent,
// with MulDiv rounding on the left/top and the right/bottom edges. The form's
// own bounds and fonts are untouched; children aligned to their parent's
// client area fill it again afterwards.
void ScaleControls(QWidget* form, int M, int D);
