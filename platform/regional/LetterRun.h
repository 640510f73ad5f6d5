#pragma once

#include <QString>

// How many characters from start repeat the one at start: the length of a field such as
// "dd" or "hh" in a format pattern. Where case doesn't count, "Hh" is one run.
qsizetype LetterRun(const QString &pattern, qsizetype start, Qt::CaseSensitivity caseSensitivity);
