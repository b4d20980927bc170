#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

// The strict integer parse used for panel commands and puzzle tokens:
// leading blanks, one optional sign, then decimal digits, or hexadecimal
// digits after "$", "x" or "0x". Anything else (an empty text, a trailing
// blank, a stray character, a value outside the signed 32-bit range) is not
// a number.
std::optional<int32_t> TryStrToInt(const QByteArray& text);

// The same parse with 0 standing for anything that is not a number.
int32_t StrToIntOrZero(const QByteArray& text);
int32_t StrToIntOrZero(const QString& text);
