#include "SettingsTarget.h"

#include "SettingsLocation.h"
#include "SystemError.h"
#include "components/Exception.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Missing folders are made from the top down with the mode: mkdir() may give less, as the
// umask takes bits away, but never more, and chmod() then sets it exactly.
void CreateFolders(const QString &folder, mode_t mode)
{
    if (QFileInfo::exists(folder))
        return;
    CreateFolders(QFileInfo(folder).path(), mode);
    const QByteArray path = QFile::encodeName(folder);
    if (mkdir(path.constData(), mode) != 0) {
        if (errno == EEXIST)
            return;
        throw Exception(SystemError(QStringLiteral("cannot create the folder %1").arg(folder)));
    }
    if (chmod(path.constData(), mode) != 0)
        throw Exception(SystemError(QStringLiteral("cannot set the mode of %1").arg(folder)));
}

// Creating the file before QSettings writes it matters: QSettings writes a new file with
// the umask's mode, but keeps the mode of a file that is there.
void CreateFile(const QString &file, mode_t mode)
{
    const int fd = open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, mode);
    if (fd < 0)
        throw Exception(SystemError(QStringLiteral("cannot open %1 for writing").arg(file)));
    const bool modeSet = fchmod(fd, mode) == 0;
    const QString failure = SystemError(QStringLiteral("cannot set the mode of %1").arg(file));
    close(fd);
    if (!modeSet)
        throw Exception(failure);
}

} // namespace

SettingsTarget SettingsTarget::User()
{
    return {SettingsLocation::Default().userFile, 0700, 0600};
}

SettingsTarget SettingsTarget::System()
{
    return {SettingsLocation::Default().systemFile, 0755, 0644};
}

void SettingsTarget::Write(const QByteArray &digest) const
{
    CreateFolders(QFileInfo(file).path(), folderMode);
    CreateFile(file, fileMode);
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(QStringLiteral("AccessPasswordDigest"), QString::fromLatin1(digest));
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw Exception(QStringLiteral("cannot write %1").arg(file));
}
