#pragma once

#include "LoginSession.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The user at the login window's password box and "ENTER", and what the program shows then.
// Each call is bounded; false or nothing with Error() set when it fails.
class PasswordEntry
{
public:
    // In force while no settings file holds a digest of the user's own password.
    static QString DemonstrationPassword() { return QStringLiteral("0123456789"); }

    explicit PasswordEntry(LoginSession &session);

    const QString &Error() const { return error; }

    // Puts `password` in the password box in place of what it held, which is selected first.
    bool Type(const QString &password);
    // Types `password` and clicks "ENTER".
    bool Submit(const QString &password);
    // Waits until a window of the program other than the login window is mapped beside it;
    // its id.
    std::optional<QString> WaitForMessageBox();
    // Waits until the login window is the program's only mapped window again.
    bool WaitForLoginWindowAlone();
    // Waits until the login window is unmapped and one other window of the program is mapped:
    // the content window; its id.
    std::optional<QString> WaitForContentWindow();
    // Waits until the password box shows a masked text, or until it shows none: that the
    // program has taken the keys typed before, and what they came after.
    bool WaitForMask();
    bool WaitForEmptyBox();

private:
    // Polls the program's mapped windows until `done` holds for them.
    std::optional<QStringList> WaitForWindows(const std::function<bool(const QStringList &)> &done,
                                              const QString &what);

    LoginSession &session;
    QString error;
};
