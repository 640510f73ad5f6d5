/*
 * Splits the unquoted literals of a tokenized Qt pattern at their day-period letters, and passes
 * fields and quoted text through unchanged and in order.
 */
#include "DayPeriodFields.h"

#include "LetterRun.h"

namespace {

void AppendWithDayPeriods(QList<QtFormatToken> &tokens, const QString &literal)
{
    // start marks the first character not yet put into a token. The literal " b " thus becomes a
    // blank, the field "b" and a blank, with no empty tokens. Case counts, so "bB" makes two
    // fields.
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < literal.size()) {
        if (!IsDayPeriodLetter(literal[i])) {
            ++i;
            continue;
        }
        if (i > start)
            tokens.append({false, literal.mid(start, i - start), false});
        const qsizetype letters = LetterRun(literal, i, Qt::CaseSensitive);
        tokens.append({true, literal.mid(i, letters), false});
        i += letters;
        start = i;
    }
    if (start < literal.size())
        tokens.append({false, literal.mid(start), false});
}

} // namespace

bool IsDayPeriodLetter(QChar letter)
{
    return letter == u'b' || letter == u'B';
}

QList<QtFormatToken> WithDayPeriodFields(const QList<QtFormatToken> &tokens)
{
    QList<QtFormatToken> read;
    for (const QtFormatToken &token : tokens) {
        if (token.field || token.quoted)
            read.append(token);
        else
            AppendWithDayPeriods(read, token.text);
    }
    return read;
}
