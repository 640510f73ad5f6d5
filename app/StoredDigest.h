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
    // system's. None when neither does. Raises Exception for a file that exists but can't be
    // read, naming the setting and the file.
    static std::optional<StoredDigest> Read(const SettingsLocation &location);
};
