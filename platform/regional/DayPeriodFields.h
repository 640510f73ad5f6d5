#pragma once

#include "QtFormatPattern.h"

// CLDR's day periods, "b" (am, pm, noon, midnight) and "B" (in the morning, in
// the evening and the like), are letters that Qt 6.4 doesn't read: they stay in
// its patterns as literal text, as in its zh_TW time format "Bh:mm:ss [t]". They
// make the hour a 12-hour one as "AP" does.
bool IsDayPeriodLetter(QChar letter);

// The tokens with each run of day-period letters outside quotes as a field of its own.
QList<QtFormatToken> WithDayPeriodFields(const QList<QtFormatToken> &tokens);
