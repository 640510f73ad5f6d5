#include "qt/QtSystemTimers.h"

#include <QEventLoop>
#include <QStringList>
#include <QtTest>

namespace {

constexpr int Interval = 100;
// Generous, for a busy machine: waits end as soon as their condition holds.
constexpr int Ceiling = 20000;

} // namespace

class tst_QtSystemTimers : public QObject
{
    Q_OBJECT

private slots:
    void laterTimerSharesTheWakeUp();
    void otherIntervalKeepsItsOwnWakeUp();
    void stoppingOneKeepsTheOther();
    void tickGoesOnInAModalLoop();
    void untilPhase_data();
    void untilPhase();
    void untilPhaseWithoutTimers();
};

// Both expiries are handled in one go: what the first timer's handler queues comes only after
// the second's expiry, which a wake-up of its own would have put after it.
void tst_QtSystemTimers::laterTimerSharesTheWakeUp()
{
    QtSystemTimers timers;
    QStringList seen;
    QObject context;
    const int first = timers.Start(Interval, [&] {
        seen << QStringLiteral("A");
        QMetaObject::invokeMethod(
            &context, [&] { seen << QStringLiteral("queued"); }, Qt::QueuedConnection);
    });
    QVERIFY(first != 0);
    QTest::qWait(Interval / 3);
    const int second = timers.Start(Interval, [&] { seen << QStringLiteral("B"); });
    QVERIFY(second != 0);
    QVERIFY(second != first);
    QTRY_VERIFY_WITH_TIMEOUT(seen.count(QStringLiteral("B")) >= 4, Ceiling);
    // Ticks of the first alone may come before the second's first.
    qsizetype start = 0;
    while (start + 1 < seen.size() &&
           !(seen.at(start) == QLatin1String("A") && seen.at(start + 1) == QLatin1String("B")))
        ++start;
    const QStringList shared{"A", "B", "queued", "A", "B", "queued", "A", "B"};
    QCOMPARE(seen.mid(start, shared.size()), shared);
}

void tst_QtSystemTimers::otherIntervalKeepsItsOwnWakeUp()
{
    QtSystemTimers timers;
    int slow = 0;
    int fast = 0;
    QVERIFY(timers.Start(3 * Interval, [&] { ++slow; }) != 0);
    QVERIFY(timers.Start(Interval / 2, [&] { ++fast; }) != 0);
    QTRY_VERIFY_WITH_TIMEOUT(slow >= 2, Ceiling);
    QVERIFY(fast > slow);
}

void tst_QtSystemTimers::stoppingOneKeepsTheOther()
{
    QtSystemTimers timers;
    int first = 0;
    int second = 0;
    const int firstId = timers.Start(Interval, [&] { ++first; });
    timers.Start(Interval, [&] { ++second; });
    timers.Stop(firstId);
    QTRY_VERIFY_WITH_TIMEOUT(second >= 2, Ceiling);
    QCOMPARE(first, 0);
    QVERIFY(timers.UntilPhase(Interval) > 0);
}

// Qt fires no timer again while its timer event is being handled: a tick waiting in a modal
// loop must not hold the other timers' ticks.
void tst_QtSystemTimers::tickGoesOnInAModalLoop()
{
    QtSystemTimers timers;
    int other = 0;
    bool looped = false;
    QEventLoop loop;
    timers.Start(Interval, [&] {
        if (looped)
            return;
        looped = true;
        const int otherThen = other;
        QTimer ceiling;
        ceiling.setSingleShot(true);
        QObject::connect(&ceiling, &QTimer::timeout, &loop, &QEventLoop::quit);
        ceiling.start(Ceiling);
        const int watch = timers.Start(Interval, [&] {
            if (other >= otherThen + 3)
                loop.quit();
        });
        loop.exec();
        timers.Stop(watch);
    });
    timers.Start(Interval, [&] { ++other; });
    QTRY_VERIFY_WITH_TIMEOUT(looped, Ceiling);
    QTRY_VERIFY_WITH_TIMEOUT(other >= 3, Ceiling);
}

void tst_QtSystemTimers::untilPhase_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("period");
    QTest::addColumn<bool>("shared");
    QTest::newRow("same") << 1000 << 1000 << true;
    QTest::newRow("half") << 1000 << 500 << true;
    QTest::newRow("not a divisor") << 1000 << 300 << false;
    QTest::newRow("longer") << 1000 << 2000 << false;
    QTest::newRow("zero") << 1000 << 0 << false;
}

void tst_QtSystemTimers::untilPhase()
{
    QFETCH(int, interval);
    QFETCH(int, period);
    QFETCH(bool, shared);
    QtSystemTimers timers;
    const int id = timers.Start(interval, [] {});
    const int until = timers.UntilPhase(period);
    if (shared) {
        QVERIFY2(until >= 1 && until <= period, qPrintable(QString::number(until)));
    } else {
        QCOMPARE(until, -1);
    }
    timers.Stop(id);
    QCOMPARE(timers.UntilPhase(period), -1);
}

void tst_QtSystemTimers::untilPhaseWithoutTimers()
{
    const QtSystemTimers timers;
    QCOMPARE(timers.UntilPhase(1000), -1);
}

QTEST_MAIN(tst_QtSystemTimers)
#include "tst_QtSystemTimers.moc"
