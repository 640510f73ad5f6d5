#pragma once

#include <QString>

// The password check's own texts: what is wrong with the setting that holds the digest, with
// the settings file it is in, or with the digests themselves. They are in French, as the
// platform's own texts are.
namespace PasswordTexts {

QString SettingUnreadable(const QString &file, const QString &why);
QString SettingNotArgon2id(const QString &file);
QString SettingTooCostly(const QString &file);
QString NoPasswordAccepted(const QString &why);
QString FileIsDanglingLink();
QString FolderIsDanglingLink(const QString &folder);
QString FileNotRegular();
QString FileTooLarge();
QString FileEmpty();
QString LineNotText(int line);
QString LineMalformed(int line);
QString SettingTwice(int line, int otherLine);
QString KeyNearMiss(int line, const QString &key);
QString HeaderNearMiss(int line, int headerLine, const QString &header);
QString SodiumUnavailable();
QString NoMemoryToMakeDigest();
QString NoMemoryToVerify();

} // namespace PasswordTexts
