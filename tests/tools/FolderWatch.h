#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>

// The names made in a folder, from the moment this is made, as inotify reports them: a test
// sees a program's temporary file the moment it is made.
class FolderWatch
{
public:
    explicit FolderWatch(const QString &folder);
    ~FolderWatch();
    FolderWatch(const FolderWatch &) = delete;
    FolderWatch &operator=(const FolderWatch &) = delete;

    bool IsOpen() const { return fd >= 0; }
    // The next name made that starts with prefix; none when none comes within timeout.
    std::optional<QByteArray> WaitForCreation(const QByteArray &prefix,
                                              std::chrono::milliseconds timeout);

private:
    int fd = -1;
};
