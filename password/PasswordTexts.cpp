/*
 * Words the password check's problems in French. Texts that start with a capital are sentences
 * without their full stop, which NoPasswordAccepted() adds. Those in lower case are clauses to
 * follow the colon of SettingUnreadable(), and their "il", "le" and "son" lean on the setting and
 * file named there.
 */
#include "PasswordTexts.h"

namespace PasswordTexts {

QString SettingUnreadable(const QString &file, const QString &why)
{
    // Both places are filled in one call, so a "%2" within the file's name is not taken for the
    // place of why.
    return QStringLiteral("Le réglage AccessPasswordDigest de %1 est illisible : %2")
        .arg(file, why);
}

QString SettingNotArgon2id(const QString &file)
{
    return QStringLiteral(
               "Le réglage AccessPasswordDigest de %1 n'est pas une empreinte Argon2id valide")
        .arg(file);
}

QString SettingTooCostly(const QString &file)
{
    // The figures are written out by hand from PasswordDigest::MaximumCost and must follow it.
    return QStringLiteral("Le réglage AccessPasswordDigest de %1 demande plus de 256 Mio de "
                          "mémoire ou plus de 3 passes pour être vérifié")
        .arg(file);
}

QString NoPasswordAccepted(const QString &why)
{
    return QStringLiteral("%1. Aucun mot de passe n'est accepté.").arg(why);
}

QString FileIsDanglingLink()
{
    return QStringLiteral("c'est un lien symbolique vers un fichier absent");
}

QString FolderIsDanglingLink(const QString &folder)
{
    return QStringLiteral("son dossier %1 est un lien symbolique vers un dossier absent")
        .arg(folder);
}

QString FileNotRegular()
{
    return QStringLiteral("ce n'est pas un fichier ordinaire");
}

QString FileTooLarge()
{
    // SettingsFile::MaximumSize, 64 * 1024 bytes, written out.
    return QStringLiteral("le fichier dépasse 64 Kio");
}

QString FileEmpty()
{
    return QStringLiteral("le fichier est vide");
}

QString LineNotText(int line)
{
    return QStringLiteral("la ligne %1 n'est pas du texte").arg(line);
}

QString LineMalformed(int line)
{
    return QStringLiteral(
               "la ligne %1 n'est ni un réglage, ni un titre de section, ni un commentaire")
        .arg(line);
}

QString SettingTwice(int line, int otherLine)
{
    return QStringLiteral("il y figure deux fois, aux lignes %1 et %2").arg(line).arg(otherLine);
}

QString KeyNearMiss(int line, const QString &key)
{
    return QStringLiteral("la clé « %1 » de la ligne %2 semble vouloir dire AccessPasswordDigest")
        .arg(key)
        .arg(line);
}

QString HeaderNearMiss(int line, int headerLine, const QString &header)
{
    // The places follow the sentence, not the parameters: header fills %2 and headerLine %3.
    return QStringLiteral("la ligne %1 le met sous le titre « %2 » de la ligne %3, qui semble "
                          "vouloir dire [General]")
        .arg(line)
        .arg(header)
        .arg(headerLine);
}

QString SodiumUnavailable()
{
    return QStringLiteral("La bibliothèque libsodium n'a pas pu être initialisée");
}

QString NoMemoryToMakeDigest()
{
    return QStringLiteral("Pas assez de mémoire pour calculer l'empreinte");
}

QString NoMemoryToVerify()
{
    return QStringLiteral("Pas assez de mémoire pour vérifier le mot de passe");
}

} // namespace PasswordTexts
