#include "SettingsTarget.h"

#include "FileReplacement.h"
#include "SettingsFile.h"
#include "SettingsLocation.h"
#include "SettingsText.h"
#include "SystemError.h"
#include "components/Exception.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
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

QString ProblemText(const SettingsProblem &problem)
{
    switch (problem.kind) {
    case SettingsProblem::Kind::SystemError:
        return QString::fromLocal8Bit(std::strerror(problem.systemError));
    case SettingsProblem::Kind::DanglingLink:
        return QStringLiteral("it is a symbolic link to nothing");
    case SettingsProblem::Kind::DanglingFolderLink:
        return QStringLiteral("its folder %1 is a symbolic link to nothing").arg(problem.subject);
    case SettingsProblem::Kind::NotARegularFile:
        return QStringLiteral("it is not a regular file");
    case SettingsProblem::Kind::TooLarge:
        return QStringLiteral("it is larger than 64 KiB");
    case SettingsProblem::Kind::Empty:
        return QStringLiteral("it is empty");
    case SettingsProblem::Kind::NotText:
        return QStringLiteral("line %1 is not text").arg(problem.line);
    case SettingsProblem::Kind::MalformedLine:
        return QStringLiteral("line %1 is neither a setting, a section header nor a comment")
            .arg(problem.line);
    case SettingsProblem::Kind::DuplicateSetting:
        return QStringLiteral("it sets AccessPasswordDigest twice, on lines %1 and %2")
            .arg(problem.line)
            .arg(problem.otherLine);
    case SettingsProblem::Kind::NearMissKey:
        return QStringLiteral("the key \"%1\" on line %2 seems to mean AccessPasswordDigest: "
                              "correct or remove that line first")
            .arg(problem.subject)
            .arg(problem.line);
    case SettingsProblem::Kind::NearMissHeader:
        return QStringLiteral("line %1 sets AccessPasswordDigest under the header \"%2\" of "
                              "line %3, which seems to mean [General]: correct that header first")
            .arg(problem.line)
            .arg(problem.subject)
            .arg(problem.otherLine);
    }
    return {};
}

[[noreturn]] void Refuse(const QString &file, const SettingsProblem &problem)
{
    throw Exception(QStringLiteral("cannot write to %1: %2; it was left as it was")
                        .arg(file, ProblemText(problem)));
}

// The file's text with the digest in it, read as the program reads it. An empty file is taken
// as one without settings: it has nothing to keep, and the digest mends it.
QByteArray WithDigest(const QString &file, const QByteArray &digest)
{
    const SettingsFile existing = SettingsFile::Read(file);
    if (existing.Problem())
        Refuse(file, *existing.Problem());
    const SettingsText text = SettingsText::Parse(existing.Bytes(), "AccessPasswordDigest");
    if (text.Problem() && text.Problem()->kind != SettingsProblem::Kind::Empty)
        Refuse(file, *text.Problem());
    return text.WithValue(digest);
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
