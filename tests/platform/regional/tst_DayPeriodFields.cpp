/*
 * Checks that the day period letters b and B become fields of their own in a tokenized time
 * pattern, while quoted ones stay literal. Each pattern goes through TokenizeQtFormat and then
 * WithDayPeriodFields, and the resulting tokens are written out as one string, so a single
 * comparison covers their order, text and kind.
 */
#include "regional/DayPeriodFields.h"

#include <QTest>

// Each pattern is cut as a Qt time format; the tokens show fields in angle brackets
// and quoted literal text in braces.
class tst_DayPeriodFields : public QObject
{
    Q_OBJECT

private slots:
    void withDayPeriodFields_data();
    void withDayPeriodFields();
};

namespace {

// Neighbouring tokens of plain text run together in the result, so the rows don't fix how such
// text is split up. A token marked as a field is shown as one even if it is marked quoted too.
QString Shown(const QList<QtFormatToken> &tokens)
{
    QString shown;
    for (const QtFormatToken &token : tokens) {
        if (token.field)
            shown += u'<' + token.text + u'>';
        else if (token.quoted)
            shown += u'{' + token.text + u'}';
        else
            shown += token.text;
    }
    return shown;
}

} // namespace

void tst_DayPeriodFields::withDayPeriodFields_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("tokens");

    QTest::newRow("zh_TW") << "Bh:mm:ss [t]"
                           << "<B><h>:<mm>:<ss> [<t>]";
    QTest::newRow("after the time, lower case") << "h:mm:ss b"
                                                << "<h>:<mm>:<ss> <b>";
    // Repeats of one letter stay together, while a change of case starts a new field, as the next
    // row shows.
    QTest::newRow("a run is one field") << "BBBB h:mm"
                                        << "<BBBB> <h>:<mm>";
    QTest::newRow("b and B are two fields") << "bBh"
                                            << "<b><B><h>";
    // The field has to be cut out from between plain letters, with the x on each side kept in its
    // place.
    QTest::newRow("between literal letters") << "xBx h"
                                             << "x<B>x <h>";
    QTest::newRow("quoted letters stay literal") << "'Bb' h:mm"
                                                 << "{Bb} <h>:<mm>";
    QTest::newRow("no day period") << "HH:mm:ss t"
                                   << "<HH>:<mm>:<ss> <t>";
}

void tst_DayPeriodFields::withDayPeriodFields()
{
    QFETCH(QString, pattern);
    QFETCH(QString, tokens);

    QCOMPARE(Shown(WithDayPeriodFields(TokenizeQtFormat(pattern, QtFormatKind::Time))), tokens);
}

QTEST_GUILESS_MAIN(tst_DayPeriodFields)
#include "tst_DayPeriodFields.moc"
