#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// A home folder of a test's own, in a fresh temporary folder, with the XDG base folders inside
// it, for the processes that the test starts: what they write as a user's caches (fontconfig's,
// dconf's), settings, data, runtime files (AT-SPI's bus) and the files that tools write to the
// home folder regardless (dbus-launch's ~/.dbus) goes there, and goes with the test. It names
// no session bus either, so that a D-Bus client finds none rather than start one of its own
// through dbus-launch, which would outlive the test.
class ScratchHome
{
public:
    ScratchHome();
    ScratchHome(const ScratchHome &) = delete;
    ScratchHome &operator=(const ScratchHome &) = delete;

    bool IsValid() const { return valid; }
    QString Path() const { return root.path(); }
    // `environment` with HOME, XDG_CACHE_HOME, XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_RUNTIME_DIR
    // and DBUS_SESSION_BUS_ADDRESS naming places in here.
    QProcessEnvironment Apply(QProcessEnvironment environment) const;

private:
    QTemporaryDir root;
    bool valid = false;
};
