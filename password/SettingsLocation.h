#pragma once

#include <QString>
#include <QStringList>

// The settings files that may hold AccessPasswordDigest, in the order they are read: the
// user's file, then the system's files.
struct SettingsLocation
{
    QString userFile;
    QStringList systemFiles;

    // $XDG_CONFIG_HOME/Project1/Project1.conf (~/.config when that is unset, empty or
    // relative), then Project1/Project1.conf under each absolute folder of $XDG_CONFIG_DIRS
    // in turn (/etc/xdg when it names none).
    static SettingsLocation Default();
};
