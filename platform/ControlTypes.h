#pragma once

#include <QFlags>
#include <Qt>

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

enum TShiftFlag {
    ssShift = 0x1,
    ssAlt = 0x2,
    ssCtrl = 0x4,
    ssLeft = 0x8,
    ssRight = 0x10,
    ssMiddle = 0x20,
    ssDouble = 0x40
};
Q_DECLARE_FLAGS(TShiftState, TShiftFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TShiftState)

// Translations from Qt's input events; a button Qt reports that has no
// counterpart here maps to nothing (the caller ignores the event).
bool ToMouseButton(Qt::MouseButton button, TMouseButton& out);
TShiftState ToShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons,
                         bool isDouble = false);

// The platform's colour of buttons and form backgrounds.
constexpr unsigned clBtnFace = 0xF0F0F0;

class QKeyEvent;
// The platform's virtual-key code of a key event: letters and digits as their
// upper-case character code, keypad digits 0x60-0x69, F1-F24 0x70-0x87.
int ToVirtualKey(const QKeyEvent* event);
