/*
 * Looks up the stored password digest across a list of settings files. Read tries the files in
 * order, ReadFrom opens and parses one, and Refuse turns a problem into an Exception whose text
 * ProblemText supplies. A missing file or an absent setting passes the search on to the next file,
 * while a problem ends it with the Exception.
 */
#include "StoredDigest.h"

#include "Exception.h"
#include "PasswordTexts.h"
#include "SettingsFile.h"
#include "SettingsText.h"

#include <cstring>

namespace {

QString ProblemText(const SettingsProblem &problem)
{
    switch (problem.kind) {
    case SettingsProblem::Kind::SystemError:
        // strerror gives its text in the locale's encoding, which need not be UTF-8.
        return QString::fromLocal8Bit(std::strerror(problem.systemError));
    case SettingsProblem::Kind::DanglingLink:
        return PasswordTexts::FileIsDanglingLink();
    case SettingsProblem::Kind::DanglingFolderLink:
        return PasswordTexts::FolderIsDanglingLink(problem.subject);
    case SettingsProblem::Kind::NotARegularFile:
        return PasswordTexts::FileNotRegular();
    case SettingsProblem::Kind::TooLarge:
        return PasswordTexts::FileTooLarge();
    case SettingsProblem::Kind::Empty:
        return PasswordTexts::FileEmpty();
    case SettingsProblem::Kind::NotText:
        return PasswordTexts::LineNotText(problem.line);
    case SettingsProblem::Kind::MalformedLine:
        return PasswordTexts::LineMalformed(problem.line);
    case SettingsProblem::Kind::DuplicateSetting:
        return PasswordTexts::SettingTwice(problem.line, problem.otherLine);
    case SettingsProblem::Kind::NearMissKey:
        return PasswordTexts::KeyNearMiss(problem.line, problem.subject);
    case SettingsProblem::Kind::NearMissHeader:
        return PasswordTexts::HeaderNearMiss(problem.line, problem.otherLine, problem.subject);
    }
    return {};
}

[[noreturn]] void Refuse(const QString &file, const SettingsProblem &problem)
{
    throw Exception(PasswordTexts::SettingUnreadable(file, ProblemText(problem)));
}

std::optional<QString> ReadFrom(const QString &path)
{
    const SettingsFile file = SettingsFile::Read(path);
    if (!file.Exists())
        return std::nullopt;
    if (file.Problem())
        Refuse(path, *file.Problem());
    const SettingsText text = SettingsText::Parse(file.Bytes(), "AccessPasswordDigest");
    // The problem is checked before Found, so a text that sets the key twice is refused rather
    // than read for one of its two values.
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
        // Tests whether a value was found, not whether it holds anything: an empty setting in the
        // user's file still hides the system's.
        if (std::optional<QString> value = ReadFrom(file))
            return StoredDigest{*value, file};
    }
    return std::nullopt;
}
