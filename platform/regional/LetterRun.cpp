/*
 * Measures a run by folding each character before comparing it with the first; start must lie
 * inside the pattern, as nothing here checks it.
 */
#include "LetterRun.h"

qsizetype LetterRun(const QString &pattern, qsizetype start, Qt::CaseSensitivity caseSensitivity)
{
    const auto folded = [caseSensitivity](QChar c) {
        return caseSensitivity == Qt::CaseInsensitive ? c.toCaseFolded() : c;
    };
    const QChar letter = folded(pattern[start]);
    qsizetype end = start;
    while (end < pattern.size() && folded(pattern[end]) == letter)
        ++end;
    return end - start;
}
