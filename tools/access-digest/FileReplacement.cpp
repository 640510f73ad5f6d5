#include "FileReplacement.h"

#include "Exception.h"
#include "Interrupted.h"
#include "ReplacementTemporaries.h"
#include "SystemError.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// The rename itself is on disk only once the folder is; a failure here loses nothing that
// was there before, so it is let go.
void SyncFolder(const QString &folder)
{
    const int fd = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

} // namespace

FileReplacement::FileReplacement(const QString &file, mode_t mode)
    : file(file), temporary(ReplacementTemporaries::Template(file))
{
    ReplacementTemporaries::RemoveStale(file);
    fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        throw Exception(
            SystemError(QStringLiteral("cannot create a temporary file beside %1").arg(file)));
    // mkostemp() makes it 0600 whatever the umask; fchmod() gives the mode exactly.
    if (fchmod(fd, mode) != 0) {
        const QString failure = SystemError(QStringLiteral("cannot set the mode of %1").arg(file));
        Close();
        unlink(temporary.constData());
        throw Exception(failure);
    }
}

FileReplacement::~FileReplacement()
{
    if (committed)
        return;
    Close();
    unlink(temporary.constData());
}

void FileReplacement::Commit(const QByteArray &bytes)
{
    WriteAll(bytes);
    if (fsync(fd) != 0 || close(std::exchange(fd, -1)) != 0)
        throw Exception(SystemError(QStringLiteral("cannot write %1").arg(file)));
    // Asked to stop, the tool leaves the file as it was.
    if (deferred.EndingSignalPending())
        throw Interrupted{};
    if (rename(temporary.constData(), QFile::encodeName(file).constData()) != 0)
        throw Exception(SystemError(QStringLiteral("cannot replace %1").arg(file)));
    committed = true;
    SyncFolder(QFileInfo(file).path());
}

void FileReplacement::WriteAll(const QByteArray &bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t count = write(fd, bytes.constData() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw Exception(SystemError(QStringLiteral("cannot write %1").arg(file)));
        written += count;
    }
}

void FileReplacement::Close()
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}
