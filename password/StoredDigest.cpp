#include "StoredDigest.h"

#include "SettingsFile.h"
#include "SettingsText.h"
#include "components/Exception.h"

#include <cstring>

namespace {

QString ProblemText(const SettingsProblem &problem)
{
    switch (problem.kind) {
    case SettingsProblem::Kind::SystemError:
        return QString::fromLocal8Bit(std::strerror(problem.systemError));
    case SettingsProblem::Kind::DanglingLink:
        return QStringLiteral("c'est un lien symbolique vers un fichier absent");
    case SettingsProblem::Kind::NotARegularFile:
        return QStringLiteral("ce n'est pas un fichier ordinaire");
    case SettingsProblem::Kind::TooLarge:
        return QStringLiteral("le fichier dépasse 64 Kio");
    case SettingsProblem::Kind::Empty:
        return QStringLiteral("le fichier est vide");
    case SettingsProblem::Kind::NotText:
        return QStringLiteral("la ligne %1 n'est pas du texte").arg(problem.line);
    case SettingsProblem::Kind::MalformedLine:
        return QStringLiteral(
                   "la ligne %1 n'est ni un réglage, ni un titre de section, ni un commentaire")
            .arg(problem.line);
    case SettingsProblem::Kind::DuplicateSetting:
        return QStringLiteral("il y figure deux fois, aux lignes %1 et %2")
            .arg(problem.line)
            .arg(problem.otherLine);
    }
    return {};
}

[[noreturn]] void Refuse(const QString &file, const SettingsProblem &problem)
{
    throw Exception(QStringLiteral("Le réglage AccessPasswordDigest de %1 est illisible : %2")
                        .arg(file, ProblemText(problem)));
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
    for (const QString &file : {location.userFile, location.systemFile}) {
        if (std::optional<QString> value = ReadFrom(file))
            return StoredDigest{*value, file};
    }
    return std::nullopt;
}
