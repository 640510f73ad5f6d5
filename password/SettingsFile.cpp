#include "SettingsFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

SettingsProblem SystemProblem(int error)
{
    return {SettingsProblem::Kind::SystemError, error};
}

// The deepest folder of the path that is there, when it is a symbolic link to nothing: a
// folder that the owner put there, not a missing one. None when it is any other folder.
std::optional<QByteArray> DanglingFolderLink(QByteArray folder)
{
    struct stat status;
    for (;;) {
        const qsizetype slash = folder.lastIndexOf('/');
        if (slash <= 0)
            return std::nullopt;
        folder.truncate(slash);
        if (lstat(folder.constData(), &status) == 0)
            break;
        if (errno != ENOENT)
            return std::nullopt;
    }
    if (S_ISLNK(status.st_mode) && stat(folder.constData(), &status) != 0)
        return folder;
    return std::nullopt;
}

// None when nothing is at the path. Only "no such file" says so: any other failure, a part of
// the path that is a file rather than a folder (ENOTDIR) among them, is a file that can't be
// read. Where open() found nothing there may still be a symbolic link to nothing, in the
// file's place or in a folder's.
std::optional<SettingsProblem> ProblemOfUnopened(const QByteArray &path, int error)
{
    if (error != ENOENT)
        return SystemProblem(error);
    struct stat status;
    if (lstat(path.constData(), &status) == 0)
        return SettingsProblem{SettingsProblem::Kind::DanglingLink};
    if (const std::optional<QByteArray> folder = DanglingFolderLink(path))
        return SettingsProblem{SettingsProblem::Kind::DanglingFolderLink, 0, 0, 0,
                               QFile::decodeName(*folder)};
    return std::nullopt;
}

// One byte more than the limit is read, to tell a file of the limit's size from a larger one.
std::optional<SettingsProblem> ReadAll(int fd, QByteArray &bytes)
{
    char chunk[8192];
    while (bytes.size() <= SettingsFile::MaximumSize) {
        const ssize_t count = read(fd, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return SystemProblem(errno);
        if (count == 0)
            return std::nullopt;
        bytes.append(chunk, count);
    }
    bytes.clear();
    return SettingsProblem{SettingsProblem::Kind::TooLarge};
}

std::optional<SettingsProblem> ReadRegularFile(int fd, QByteArray &bytes)
{
    struct stat status;
    if (fstat(fd, &status) != 0)
        return SystemProblem(errno);
    if (!S_ISREG(status.st_mode))
        return SettingsProblem{SettingsProblem::Kind::NotARegularFile};
    return ReadAll(fd, bytes);
}

} // namespace

SettingsFile SettingsFile::Read(const QString &path)
{
    SettingsFile file;
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK lets a fifo open without a writer; O_NOCTTY keeps a terminal from becoming
    // the program's own.
    const int fd = open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        file.problem = ProblemOfUnopened(name, errno);
        file.exists = file.problem.has_value();
        return file;
    }
    file.exists = true;
    file.problem = ReadRegularFile(fd, file.bytes);
    close(fd);
    return file;
}
