#include "SettingsTarget.h"

#include "DigestRewrite.h"
#include "Exception.h"
#include "FileReplacement.h"
#include "ProblemText.h"
#include "SettingsFile.h"
#include "SettingsLocation.h"
#include "SystemError.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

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

[[noreturn]] void Refuse(const QString &file, const QString &reason)
{
    throw Exception(
        QStringLiteral("cannot write to %1: %2; it was left as it was").arg(file, reason));
}

// The file's text with the digest in it, read back before it is written.
QByteArray WithDigest(const QString &file, const QByteArray &digest)
{
    const SettingsFile existing = SettingsFile::Read(file);
    if (existing.Problem())
        Refuse(file, ProblemText(*existing.Problem()));
    DigestRewrite rewrite = DigestRewrite::Of(existing.Bytes(), digest);
    if (rewrite.refusal)
        Refuse(file, *rewrite.refusal);
    return std::move(rewrite.text);
}

// The file that a symbolic link leads to is replaced, not the link.
QString ReplacedFile(const QString &file)
{
    const QString target = QFileInfo(file).canonicalFilePath();
    return target.isEmpty() ? file : target;
}

} // namespace

SettingsTarget SettingsTarget::User()
{
    return {SettingsLocation::Default().userFile, 0700, 0600};
}

SettingsTarget SettingsTarget::System()
{
    // The first of the system's files is read before the others: what is written there counts.
    return {SettingsLocation::Default().systemFiles.first(), 0755, 0644};
}

void SettingsTarget::Write(const QByteArray &digest) const
{
    CreateFolders(QFileInfo(file).path(), folderMode);
    const QByteArray text = WithDigest(file, digest);
    FileReplacement(ReplacedFile(file), fileMode).Commit(text);
}
