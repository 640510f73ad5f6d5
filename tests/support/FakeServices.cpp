/*
 * Gives an application timers, message boxes, a clock and a digest verifier that a test controls
 * and can inspect afterwards. TestApplication owns them and passes their addresses to the
 * TApplication it builds.
 */
#include "FakeServices.h"

#include <utility>

int FakeTimers::Start(int intervalMs, std::function<void()> expired)
{
    // 0 means that no timer was granted; real ids start at 1.
    if (refuse || granted <= 0)
        return 0;
    --granted;
    timers.emplace(++lastId, Timer{intervalMs, std::move(expired)});
    return lastId;
}

void FakeTimers::FireAll()
{
    // Works from a copy of the ids, since a callback may start or stop timers: new ones wait for
    // the next call, and stopped ones are skipped.
    QList<int> ids;
    for (const auto &[id, timer] : timers)
        ids << id;
    for (int id : ids)
        if (timers.count(id))
            Fire(id);
}

void RecordingBoxes::Error(const QString &caption, const QString &text)
{
    Show(QStringLiteral("error"), caption, text);
}

void RecordingBoxes::Fatal(const QString &caption, const QString &text)
{
    Show(QStringLiteral("fatal"), caption, text);
}

void RecordingBoxes::Message(const QString &caption, const QString &text)
{
    Show(QStringLiteral("message"), caption, text);
}

void RecordingBoxes::Show(const QString &kind, const QString &caption, const QString &text)
{
    // Recorded before the hook runs, so the hook can see this box and any it opens come after it.
    shown.append({kind, caption, text});
    if (whileOpen)
        whileOpen();
}

QDateTime SetClock::LocalTime() const
{
    ++taken;
    // The last reading is never removed, so the list must hold at least one.
    if (readings.size() > 1)
        return readings.takeFirst();
    return readings.first();
}

bool CountingVerifier::Verify(const QByteArray &digest, QByteArrayView password) const
{
    ++verifications;
    return verify && verify(digest, password);
}

TestApplication::TestApplication(const QString &programFile, const QString &desktopFileName)
    : application(programFile, desktopFileName,
                  TApplication::Services{&timers, &boxes, &clock, &screen, &verifier})
{}

bool TestApplication::Terminated()
{
    // The hook is set aside so that the probing question doesn't trigger it.
    const std::function<void()> whileOpen = std::exchange(boxes.whileOpen, nullptr);
    const qsizetype before = boxes.shown.size();
    application.MessageBox(QStringLiteral("Terminated?"));
    const bool opened = boxes.shown.size() > before;
    if (opened)
        boxes.shown.removeLast();
    boxes.whileOpen = whileOpen;
    return !opened;
}
