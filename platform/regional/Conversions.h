#pragma once

#include <QString>

// The text as a 32-bit integer, read the way Pascal's Val reads one: leading
// blanks, an optional sign, then decimal digits or hexadecimal ones after "$",
// "x", "X", "0x" or "0X", and nothing after the digits. Raises EConvertError
// for any other text.
int StrToInt(const QString &text);
