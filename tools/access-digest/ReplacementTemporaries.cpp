/*
 * Names the temporary files for one target file and clears away old ones. Template() and
 * RemoveStale() share Prefix() and RandomLetters, so the names that are made are the names that
 * are later recognized. A file is removed only when both its name and its status on disk fit.
 */
#include "ReplacementTemporaries.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ReplacementTemporaries {

namespace {

constexpr int RandomLetters = 6;

QByteArray Prefix(const QString &file)
{
    // For "/a/b.conf" this is ".b.conf.", and Template() gives "/a/.b.conf.XXXXXX".
    return "." + QFile::encodeName(QFileInfo(file).fileName()) + ".";
}

// The letters and digits that glibc's mkostemp() puts in the template.
bool IsTemporaryName(const QByteArray &name, const QByteArray &prefix)
{
    // The exact length keeps out longer names with the same start, and sliced() below within
    // range.
    if (name.size() != prefix.size() + RandomLetters || !name.startsWith(prefix))
        return false;
    for (const char letter : name.sliced(prefix.size())) {
        const bool alphanumeric = (letter >= 'a' && letter <= 'z') ||
                                  (letter >= 'A' && letter <= 'Z') ||
                                  (letter >= '0' && letter <= '9');
        if (!alphanumeric)
            return false;
    }
    return true;
}

bool IsStale(int folderFd, const char *name)
{
    struct stat status;
    // Looks at a link itself, not at its target, so that S_ISREG turns links down.
    if (fstatat(folderFd, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    // The ten minutes become 600 seconds, the unit of st_mtime.
    const time_t staleSince = std::time(nullptr) - std::chrono::seconds(StaleAfter).count();
    return S_ISREG(status.st_mode) && status.st_uid == geteuid() && status.st_mtime < staleSince;
}

} // namespace

QByteArray Template(const QString &file)
{
    return QFile::encodeName(QFileInfo(file).path()) + "/" + Prefix(file) +
           QByteArray(RandomLetters, 'X');
}

void RemoveStale(const QString &file)
{
    const QByteArray prefix = Prefix(file);
    const int folderFd = open(QFile::encodeName(QFileInfo(file).path()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return;
    // On success the stream owns folderFd, and closedir() closes it; on failure it must be closed
    // here.
    DIR *folder = fdopendir(folderFd);
    if (!folder) {
        close(folderFd);
        return;
    }
    while (const dirent *entry = readdir(folder)) {
        // Both calls go through folderFd, so they stay in the folder being listed even if its path
        // changes meanwhile.
        if (IsTemporaryName(QByteArray(entry->d_name), prefix) && IsStale(folderFd, entry->d_name))
            unlinkat(folderFd, entry->d_name, 0);
    }
    closedir(folder);
}

} // namespace ReplacementTemporaries
