/*
 * Wraps a non-blocking inotify descriptor that queues creations from construction on, so a name
 * made before WaitForCreation is called is still found.
 */
#include "FolderWatch.h"

#include <QDeadlineTimer>
#include <QFile>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

FolderWatch::FolderWatch(const QString &folder)
{
    fd = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    // A folder that can't be watched closes the descriptor, and IsOpen then reports false.
    if (fd >= 0 && inotify_add_watch(fd, QFile::encodeName(folder).constData(), IN_CREATE) < 0) {
        close(fd);
        fd = -1;
    }
}

FolderWatch::~FolderWatch()
{
    if (fd >= 0)
        close(fd);
}

std::optional<QByteArray> FolderWatch::WaitForCreation(const QByteArray &prefix,
                                                       std::chrono::milliseconds timeout)
{
    const QDeadlineTimer deadline(timeout);
    alignas(inotify_event) char events[4096];
    while (!deadline.hasExpired()) {
        pollfd watched{fd, POLLIN, 0};
        // A timeout or an interrupted poll goes back to the deadline check.
        if (poll(&watched, 1, int(deadline.remainingTime())) <= 0)
            continue;
        const ssize_t size = read(fd, events, sizeof events);
        for (ssize_t at = 0; at < size;) {
            const auto *event = reinterpret_cast<const inotify_event *>(events + at);
            const QByteArray name(event->len > 0 ? event->name : "");
            if (name.startsWith(prefix))
                return name;
            // Records vary in length: len counts the name with its padding, and is added to the
            // fixed part.
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    return std::nullopt;
}
