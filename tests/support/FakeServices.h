#pragma once

#include "DigestVerifier.h"
#include "application/Application.h"
#include "services/MessageBoxes.h"
#include "services/ScreenMetrics.h"
#include "services/SystemClock.h"
#include "services/SystemTimers.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <limits>
#include <map>

// Timers that fire only when the test says so, and that can be made to refuse.
class FakeTimers : public SystemTimers
{
public:
    struct Timer
    {
        int interval;
        std::function<void()> expired;
    };

    int Start(int intervalMs, std::function<void()> expired) override;
    void Stop(int id) override { timers.erase(id); }
    // Fake timers have no time, so nothing periodic can meet them.
    int UntilPhase(int) const override { return -1; }

    // One expiry of every running timer, in the order they were started.
    void FireAll();
    void Fire(int id) { timers.at(id).expired(); }
    int Running() const { return int(timers.size()); }
    const std::map<int, Timer> &All() const { return timers; }

    bool refuse = false;
    // Timers granted before the system starts refusing.
    int granted = std::numeric_limits<int>::max();

private:
    std::map<int, Timer> timers;
    int lastId = 0;
};

// Records every box instead of showing it; `whileOpen` runs as if the box's
// loop delivered events while it is open.
class RecordingBoxes : public MessageBoxes
{
public:
    struct Box
    {
        QString kind;
        QString caption;
        QString text;
    };

    void Error(const QString &caption, const QString &text) override;
    void Fatal(const QString &caption, const QString &text) override;
    void Message(const QString &caption, const QString &text) override;

    QList<Box> shown;
    std::function<void()> whileOpen;

private:
    void Show(const QString &kind, const QString &caption, const QString &text);
};

// A clock that gives the readings the test sets: each reading takes the next one,
// and the last one stays.
class SetClock : public SystemClock
{
public:
    QDateTime LocalTime() const override;
    void Set(const QDateTime &reading) { readings = {reading}; }
    void Set(const QList<QDateTime> &next) { readings = next; }
    int ReadingsTaken() const { return taken; }

private:
    mutable QList<QDateTime> readings{QDateTime(QDate(2026, 12, 18), QTime(21, 45, 38))};
    mutable int taken = 0;
};

// Counts the verifications, and leaves each to `verify`; without one, nothing matches.
class CountingVerifier : public DigestVerifier
{
public:
    bool Verify(const QByteArray &digest, QByteArrayView password) const override;
    int Verifications() const { return verifications; }

    std::function<bool(const QByteArray &digest, QByteArrayView password)> verify;

private:
    mutable int verifications = 0;
};

class FakeScreen : public ScreenMetrics
{
public:
    int PixelsPerInch() const override { return pixelsPerInch; }
    QRect Desktop() const override { return desktop; }

    int pixelsPerInch = 96;
    QRect desktop{0, 0, 1280, 1024};
};

// The application object on fake services, for one test.
class TestApplication
{
public:
    explicit TestApplication(
        const QString &programFile = QStringLiteral("/usr/bin/Project1"),
        const QString &desktopFileName = QStringLiteral("com.example.project1"));

    // Whether the application was told to end, as it shows: it opens no message box any more.
    // The box that the question opens otherwise is taken back.
    bool Terminated();

    FakeTimers timers;
    RecordingBoxes boxes;
    SetClock clock;
    FakeScreen screen;
    CountingVerifier verifier;
    TApplication application;
};
