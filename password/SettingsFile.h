#pragma once

#include "SettingsProblem.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The bytes of a settings file, read afresh each time. The file is opened without blocking and
// read only when it is a regular file (a symbolic link to one will do) of at most MaximumSize
// bytes: the password is checked on the window thread, which a fifo, a device or a huge file in
// the file's place must not hold up.
class SettingsFile
{
public:
    static constexpr qsizetype MaximumSize = 64 * 1024;

    static SettingsFile Read(const QString &path);

    // Whether anything is at the path; only a file that is not there lets the next one speak.
    bool Exists() const { return exists; }
    // Why the file that is there can't be read; none when it was read.
    const std::optional<SettingsProblem> &Problem() const { return problem; }
    const QByteArray &Bytes() const { return bytes; }

private:
    bool exists = false;
    std::optional<SettingsProblem> problem;
    QByteArray bytes;
};
