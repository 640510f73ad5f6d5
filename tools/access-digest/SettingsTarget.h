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
    // The system's file under the first folder of XDG_CONFIG_DIRS: the digest is not secret,
    // but only root may change it.
    static SettingsTarget System();

    // Stores digest as the setting after creating what is missing of the file's folders with
    // their mode. Every other byte of the file is kept (SettingsText::WithValue says where
    // the setting goes), and the file is replaced whole, with the file mode. Raises
    // Exception, leaving the file as it was, when the program could not read it or when
    // writing fails.
    void Write(const QByteArray &digest) const;
};
