#include "SettingsLocation.h"

#include <QDir>

namespace {

QString UserConfigFolder()
{
    // The XDG base directory rules ignore a relative path as if it were unset.
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!configHome.isEmpty() && QDir::isAbsolutePath(configHome))
        return configHome;
    return QDir::homePath() + QStringLiteral("/.config");
}

} // namespace

SettingsLocation SettingsLocation::Default()
{
    return {UserConfigFolder() + QStringLiteral("/Project1/Project1.conf"),
            QStringLiteral("/etc/xdg/Project1/Project1.conf")};
}
