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

// Not QStandardPaths: Qt 6.4 keeps the empty and relative entries, which the rules ignore. A
// list left with none is taken as unset, as XDG_CONFIG_HOME is, so that the system's own
// folder still speaks.
QStringList SystemConfigFolders()
{
    QStringList folders;
    const QStringList entries =
        qEnvironmentVariable("XDG_CONFIG_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &entry : entries) {
        if (QDir::isAbsolutePath(entry))
            folders << entry;
    }
    if (folders.isEmpty())
        folders << QStringLiteral("/etc/xdg");
    return folders;
}

} // namespace

SettingsLocation SettingsLocation::Default()
{
    const QString inFolder = QStringLiteral("/Project1/Project1.conf");
    QStringList systemFiles;
    for (const QString &folder : SystemConfigFolders())
        systemFiles << folder + inFolder;
    return {UserConfigFolder() + inFolder, systemFiles};
}
