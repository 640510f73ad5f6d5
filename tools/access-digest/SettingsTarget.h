#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// A settings file that access-digest writes AccessPasswordDigest into, with the modes of
// the file and of the folders it creates for it.
struct SettingsTarget
{
    QString file;
    mode_t folderMode;
    mode_t fileMode;

    // The user's file, which only its owner may read.
    static SettingsTarget User();
    // The system's file: the digest is not secret, but only root may change it.
    static SettingsTarget System();

    // Stores digest as the setting, keeping the file's other settings, after creating
    // what is missing of its folders and the file itself with their modes; a file that
    // was there gets the file mode too. Raises Exception when this fails.
    void Write(const QByteArray &digest) const;
};
