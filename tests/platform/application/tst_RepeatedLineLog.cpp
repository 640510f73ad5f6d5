/*
 * Checks how RepeatedLineLog shortens a run of equal lines: the first is written, and the repeats
 * are counted in a line of their own when another line comes, a minute is full or the log ends.
 * Logged feeds entries with made-up times to a log that writes into memory, so no test has to
 * wait.
 */
#include "application/RepeatedLineLog.h"

#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

struct Entry
{
    QString line;
    int second;
};

// What the log writes for the entries, to its end.
QString Logged(const QList<Entry> &entries)
{
    char *buffer = nullptr;
    size_t size = 0;
    FILE *stream = open_memstream(&buffer, &size);
    {
        // The log has to end before its stream is closed, as it writes the count still pending
        // when it is destroyed.
        RepeatedLineLog log(stream);
        const RepeatedLineLog::Clock::time_point start{};
        for (const Entry &entry : entries)
            log.Write(entry.line, start + std::chrono::seconds(entry.second));
    }
    // open_memstream sets buffer and size only on a flush or close, so they are read after this;
    // the buffer is then the caller's to free.
    std::fclose(stream);
    const QString text = QString::fromUtf8(buffer, qsizetype(size));
    std::free(buffer);
    return text;
}

// The same line at each second from `first` to `last`.
QList<Entry> Every(const QString &line, int first, int last)
{
    QList<Entry> entries;
    for (int second = first; second <= last; ++second)
        entries.append({line, second});
    return entries;
}

} // namespace

Q_DECLARE_METATYPE(QList<Entry>)

class tst_RepeatedLineLog : public QObject
{
    Q_OBJECT

private slots:
    void log_data()
    {
        QTest::addColumn<QList<Entry>>("entries");
        QTest::addColumn<QString>("expected");

        QTest::newRow("different lines, each written")
            << QList<Entry>{{"a", 0}, {"b", 1}, {"a", 2}} << QStringLiteral("a\nb\na\n");
        QTest::newRow("repeats counted before the next other line")
            << QList<Entry>{{"a", 0}, {"a", 1}, {"a", 2}, {"b", 3}}
            << QStringLiteral("a\na (repeated 2 times)\nb\n");
        QTest::newRow("repeats counted at the end")
            << QList<Entry>{{"a", 0}, {"a", 5}} << QStringLiteral("a\na (repeated 1 time)\n");
        // Seconds 0 to 150 make 151 entries: one written and 150 repeats, counted as 60, 60 and
        // the 30 left at the end.
        QTest::newRow("a line every second for two and a half minutes")
            << Every(QStringLiteral("a"), 0, 150)
            << QStringLiteral("a\na (repeated 60 times)\na (repeated 60 times)\n"
                              "a (repeated 30 times)\n");
        QTest::newRow("an empty line is a line")
            << QList<Entry>{{"", 0}, {"", 1}} << QStringLiteral("\n (repeated 1 time)\n");
    }
    void log()
    {
        QFETCH(QList<Entry>, entries);
        QFETCH(QString, expected);
        QCOMPARE(Logged(entries), expected);
    }
};

QTEST_GUILESS_MAIN(tst_RepeatedLineLog)
#include "tst_RepeatedLineLog.moc"
