#pragma once

#include <QString>

// The two settings files that may hold AccessPasswordDigest; the user's file is read first.
struct SettingsLocation
{
    QString userFile;
    QString systemFile;

    // $XDG_CONFIG_HOME/Project1/Project1.conf (~/.config when that is unset, empty or
    // relative) and /etc/xdg/Project1/Project1.conf.
    static SettingsLocation Default();
};
