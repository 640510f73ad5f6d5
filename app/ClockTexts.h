#pragma once

#include <QString>

// The time text and the date text of a fresh reading of the clock each, in the
// application's regional layouts.
QString TimeText();
QString DateText();

// The character at position 8 of a time box's text as an integer. Raises
// EConvertError when it is no decimal digit, as when the text ends before it.
int TickDigit(const QString &timeBoxText);

bool Even(int digit);
bool DivisibleBy9(int digit);
