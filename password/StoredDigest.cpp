#include "StoredDigest.h"

#include "SettingsFile.h"
#include "SettingsText.h"
#include "components/Exception.h"
#include "texts/PlatformTexts.h"

#include <cstring>

namespace {

QString ProblemText(const SettingsProblem &problem)
{
    switch (problem.kind) {
    case SettingsProblem::Kind::SystemError:
        return QString::fromLocal8Bit(std::strerror(problem.systemError));
    case SettingsProblem::Kind::DanglingLink:
        return PlatformTexts::FileIsDanglingLink();
    case SettingsProblem::Kind::DanglingFolderLink:
        return PlatformTexts::FolderIsDanglingLink(problem.subject);
    case SettingsProblem::Kind::NotARegularFile:
        return PlatformTexts::FileNotRegular();
    case SettingsProblem::Kind::TooLarge:
        return PlatformTexts::FileTooLarge();
    case SettingsProblem::Kind::Empty:
        return PlatformTexts::FileEmpty();
    case SettingsProblem::Kind::NotText:
        return PlatformTexts::LineNotText(problem.line);
    case SettingsProblem::Kind::MalformedLine:
        return PlatformTexts::LineMalformed(problem.line);
    case SettingsProblem::Kind::DuplicateSetting:
        return PlatformTexts::SettingTwice(problem.line, problem.otherLine);
    case SettingsProblem::Kind::NearMissKey:
        return PlatformTexts::KeyNearMiss(problem.line, problem.subject);
    case SettingsProblem::Kind::NearMissHeader:
        return PlatformTexts::HeaderNearMiss(problem.line, problem.otherLine, problem.subject);
    }
    return {};
}

[[noreturn]] void Refuse(const QString &file, const SettingsProblem &problem)
{
    throw Exception(PlatformTexts::SettingUnreadable(file, ProblemText(problem)));
}

std::optional<QString> ReadFrom(const QString &path)
{
    const SettingsFile file = SettingsFile::Read(path);
    if (!file.Exists())
        return std::nullopt;
    if (file.Problem())
        Refuse(path, *file.Problem());
    const SettingsText text = SettingsText::Parse(file.Bytes(), "AccessPasswordDigest");
    if (text.Problem())
        Refuse(path, *text.Problem());
    if (!text.Found())
        return std::nullopt;
    return QString::fromUtf8(text.Found()->value);
}

} // namespace

std::optional<StoredDigest> StoredDigest::Read(const SettingsLocation &location)
{
    for (const QString &file : QStringList{location.userFile} + location.systemFiles) {
        if (std::optional<QString> value = ReadFrom(file))
            return StoredDigest{*value, file};
    }
    return std::nullopt;
}
