// Prints the program's clock texts under Qt's locales, for the locale survey (survey.py).
//   locale-texts --list          Qt's locales, one a line, as language_Script_TERRITORY
//   locale-texts MOMENT...       for each locale named on standard input and each moment
//                                (ISO 8601, 2026-12-18T21:45:38), one JSON object a line:
//                                locale, moment, time and date text, the tick digit (null
//                                when it can't be taken), the markers of the layout, and
//                                Qt's locale, formats and AM/PM texts that the layout
//                                comes from
#include "ClockTexts.h"
#include "Exception.h"
#include "regional/DateTimeText.h"
#include "regional/FormatSettings.h"
#include "regional/LocaleRegionalItems.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSet>
#include <QTextStream>

namespace {

// The script is part of the name: sr_Cyrl_RS and sr_Latn_RS share "sr_RS".
QString LocaleId(const QLocale &locale)
{
    return QLocale::languageToCode(locale.language()) + u'_' +
           QLocale::scriptToCode(locale.script()) + u'_' +
           QLocale::territoryToCode(locale.territory());
}

void ListLocales(QTextStream &out)
{
    QSet<QString> listed;
    for (const QLocale &locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory)) {
        const QString id = LocaleId(locale);
        if (locale.language() != QLocale::C && !listed.contains(id)) {
            listed.insert(id);
            out << id << '\n';
        }
    }
}

QJsonValue TickDigitOf(const QString &timeText)
{
    try {
        return TickDigit(timeText);
    } catch (const EConvertError &) {
        return QJsonValue::Null;
    }
}

QJsonObject QtData(const QLocale &locale)
{
    return {{"locale", LocaleId(locale)},
            {"timeFormat", locale.timeFormat(QLocale::LongFormat)},
            {"dateFormat", locale.dateFormat(QLocale::ShortFormat)},
            {"amText", locale.amText()},
            {"pmText", locale.pmText()}};
}

void PrintTexts(QTextStream &out, const QString &name, const QList<QDateTime> &moments)
{
    const QLocale locale(name);
    const TFormatSettings settings = ReadFormatSettings(LocaleRegionalItems(locale));
    for (const QDateTime &moment : moments) {
        const QString time = TimeToText(moment.time(), settings);
        const QJsonObject line{{"locale", name},
                               {"moment", moment.toString(Qt::ISODate)},
                               {"time", time},
                               {"date", DateToText(moment.date(), settings)},
                               {"tickDigit", TickDigitOf(time)},
                               {"amMarker", settings.amMarker},
                               {"pmMarker", settings.pmMarker},
                               {"qt", QtData(locale)}};
        out << QJsonDocument(line).toJson(QJsonDocument::Compact) << '\n';
    }
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    QTextStream out(stdout);
    if (arguments == QStringList{QStringLiteral("--list")}) {
        ListLocales(out);
        return 0;
    }
    QList<QDateTime> moments;
    for (const QString &argument : arguments) {
        const QDateTime moment = QDateTime::fromString(argument, Qt::ISODate);
        if (!moment.isValid()) {
            QTextStream(stderr) << "not a moment: " << argument << '\n';
            return 2;
        }
        moments.append(moment);
    }
    QTextStream in(stdin);
    QString name;
    while (in.readLineInto(&name)) {
        if (!name.trimmed().isEmpty())
            PrintTexts(out, name.trimmed(), moments);
    }
    return 0;
}
