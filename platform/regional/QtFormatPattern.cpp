/*
 * Breaks a Qt date or time format into fields, quoted literals and unquoted literals. The scan
 * takes quotes first, then asks FieldLength how much of a letter run makes one field, and gathers
 * what is left into literals. Each step moves forward by at least one character, so the scan ends.
 */
#include "QtFormatPattern.h"

#include "LetterRun.h"

namespace {

bool IsFieldLetter(QChar letter, QtFormatKind kind)
{
    const QStringView letters = kind == QtFormatKind::Date ? u"dMy" : u"hHmszaAt";
    return letters.contains(letter);
}

// How many letters from start Qt takes as one field; 0 when none.
qsizetype FieldLength(const QString &pattern, qsizetype start, QtFormatKind kind)
{
    if (!IsFieldLetter(pattern[start], kind))
        return 0;
    // Case counts because M and m, or H and h, are different fields. A run over the limit is cut
    // and its rest read anew: "ddddd" gives "dddd" and "d".
    const qsizetype run = LetterRun(pattern, start, Qt::CaseSensitive);
    switch (pattern[start].unicode()) {
    case u'd':
    case u'M':
        return qMin<qsizetype>(run, 4);
    case u'y':
        // A single y is no field and stays literal, so "yyy" gives the field "yy" and a literal y.
        return run >= 4 ? 4 : run >= 2 ? 2 : 0;
    case u'h':
    case u'H':
    case u'm':
    case u's':
        return qMin<qsizetype>(run, 2);
    case u'z':
        return run >= 3 ? 3 : 1;
    case u't':
        return 1;
    case u'a':
    case u'A': {
        // The run length is of no use here, as the p is a different letter and may be of either
        // case.
        const bool withP = start + 1 < pattern.size() &&
                           (pattern[start + 1] == u'p' || pattern[start + 1] == u'P');
        return withP ? 2 : 1;
    }
    default:
        return 0;
    }
}

void AppendLiteral(QList<QtFormatToken> &tokens, const QString &text, bool quoted)
{
    // Quoted and unquoted neighbours stay apart because later steps treat them differently:
    // WithDayPeriodFields searches unquoted text only.
    if (!tokens.isEmpty() && !tokens.last().field && tokens.last().quoted == quoted)
        tokens.last().text += text;
    else
        tokens.append({false, text, quoted});
}

// Reads the quoted text that starts at start; returns where the pattern goes on.
// Two quotes stand for one, inside quoted text and outside it.
qsizetype ReadQuoted(const QString &pattern, qsizetype start, QList<QtFormatToken> &tokens)
{
    qsizetype i = start + 1;
    if (i < pattern.size() && pattern[i] == u'\'') {
        AppendLiteral(tokens, QStringLiteral("'"), false);
        return i + 1;
    }
    QString text;
    // 'o''clock' gives the text o'clock. Without a closing quote the text runs to the end of the
    // pattern.
    while (i < pattern.size()) {
        if (pattern[i] == u'\'') {
            if (i + 1 < pattern.size() && pattern[i + 1] == u'\'') {
                text += u'\'';
                i += 2;
                continue;
            }
            ++i;
            break;
        }
        text += pattern[i++];
    }
    AppendLiteral(tokens, text, true);
    return i;
}

} // namespace

QList<QtFormatToken> TokenizeQtFormat(const QString &pattern, QtFormatKind kind)
{
    QList<QtFormatToken> tokens;
    qsizetype i = 0;
    while (i < pattern.size()) {
        if (pattern[i] == u'\'') {
            i = ReadQuoted(pattern, i, tokens);
            continue;
        }
        const qsizetype length = FieldLength(pattern, i, kind);
        if (length > 0) {
            tokens.append({true, pattern.mid(i, length), false});
            i += length;
        } else {
            // Characters come singly and AppendLiteral joins them, so ", " ends up as one token.
            AppendLiteral(tokens, pattern.mid(i, 1), false);
            ++i;
        }
    }
    return tokens;
}
