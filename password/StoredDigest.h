#pragma once

#include "SettingsLocation.h"

#include <QString>

#include <optional>

// The setting AccessPasswordDigest as found in a settings file.
struct StoredDigest
{
    QString value;
    QString file;

    // The setting from the first of the location's files that holds it: the user's, then the
    // system's in their order, each read afresh. None when none does. Raises Exception, naming
    // the setting, the file and the problem, for a file that is there but can't be read or
    // taken apart: that file must not give way to the next one, nor to the demonstration
    // password.
    static std::optional<StoredDigest> Read(const SettingsLocation &location);
};
