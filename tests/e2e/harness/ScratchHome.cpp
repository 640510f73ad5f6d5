#include "ScratchHome.h"

#include <QDir>
#include <QFile>

namespace {

// Owner-only, as XDG wants the runtime folder; Qt warns about any other mode.
constexpr QFile::Permissions OwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

struct Place
{
    const char *variable;
    const char *folder;
};

constexpr Place Places[] = {{"HOME", ""},
                            {"XDG_CACHE_HOME", "/.cache"},
                            {"XDG_CONFIG_HOME", "/.config"},
                            {"XDG_DATA_HOME", "/.local/share"},
                            {"XDG_RUNTIME_DIR", "/runtime"}};

} // namespace

ScratchHome::ScratchHome()
{
    valid = root.isValid();
    for (const Place &place : Places)
        valid = valid && QDir().mkpath(root.path() + QLatin1String(place.folder)) &&
                QFile::setPermissions(root.path() + QLatin1String(place.folder), OwnerOnly);
}

QProcessEnvironment ScratchHome::Apply(QProcessEnvironment environment) const
{
    for (const Place &place : Places)
        environment.insert(QLatin1String(place.variable),
                           root.path() + QLatin1String(place.folder));
    // A socket that is never made: a D-Bus client fails to connect at once.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + root.path() +
                           QStringLiteral("/no-session-bus"));
    return environment;
}
