/*
 * Turns clock readings into the texts the windows' timers display, and takes from the time text
 * the digit that picks their colours and pictures.
 */
#include "ClockTexts.h"

#include "application/Application.h"
#include "regional/CodePagePositions.h"
#include "regional/Conversions.h"
#include "regional/DateTimeText.h"

QString TimeText()
{
    return TimeText(Application->Clock(), Application->FormatSettings());
}

QString DateText()
{
    return DateText(Application->Clock(), Application->FormatSettings());
}

int TickDigit(const QString &timeBoxText)
{
    const char32_t character = CharacterAtPosition(timeBoxText, 8);
    return StrToInt(QString::fromUcs4(&character, 1));
}

bool Even(int digit)
{
    return digit % 2 == 0;
}

bool DivisibleBy9(int digit)
{
    // Among single digits this holds for 0 as well as 9, since 0 % 9 is 0.
    return digit % 9 == 0;
}
