/*
 * Plays the user at the password box and judges the outcome from outside the program, by its
 * mapped windows and by the pixels of the box. Type() and Submit() send input through the session,
 * and the WaitFor methods then poll until the expected state shows or time runs out. A failure
 * copies the message of the helper that failed, or composes one, into `error`.
 */
#include "PasswordEntry.h"

#include "LoginWindowLayout.h"
#include "Polling.h"
#include "Timeouts.h"

namespace {

// The columns of the password box, inside its sunken edge, where the mask's white shows on
// the highlight colour. A "#" is some 8 pixels wide; the caret, in the text's colour too, at
// most 2.
int MaskColumns(const Screen &shot)
{
    // Cutting 3 pixels from each side of the 121 x 27 box leaves 115 x 21 to search.
    const QRect inside = LoginWindow::OnScreen(LoginWindow::PasswordBox).adjusted(3, 3, -3, -3);
    int columns = 0;
    // A column counts once however many white pixels it has, so the caret's height doesn't matter,
    // just its width.
    for (int x = inside.left(); x <= inside.right(); ++x)
        if (shot.Count(Qt::white, QRect(x, inside.top(), 1, inside.height()), 64) > 0)
            ++columns;
    return columns;
}

// The limit between an empty box and a masked one: a lone caret gives at most 2 columns, a single
// "#" some 8.
constexpr int MostCaretColumns = 2;

} // namespace

PasswordEntry::PasswordEntry(LoginSession &session) : session(session)
{}

bool PasswordEntry::Type(const QString &password)
{
    Input &input = session.input;
    // The click gives the box the focus that the keys need, and ctrl+a selects the old text so
    // that typing replaces it. The chain stops at the first step that fails, so the error is that
    // step's.
    const bool typed = input.ClickAt(LoginWindow::OnScreen(LoginWindow::PasswordBox).center()) &&
                       input.Key(QStringLiteral("ctrl+a")) && input.Type(password);
    if (!typed)
        error = input.Error();
    return typed;
}

bool PasswordEntry::Submit(const QString &password)
{
    if (!Type(password))
        return false;
    if (session.input.ClickAt(LoginWindow::OnScreen(LoginWindow::EnterButton).center()))
        return true;
    error = session.input.Error();
    return false;
}

std::optional<QString> PasswordEntry::WaitForMessageBox()
{
    const QString &login = session.program.WindowId();
    // Asks for exactly two windows, the login window among them, so the one that isn't the login
    // window must be the new one.
    const auto windows = WaitForWindows(
        [&login](const QStringList &ids) { return ids.size() == 2 && ids.contains(login); },
        QStringLiteral("a second window beside the login window"));
    if (!windows)
        return std::nullopt;
    // The ids may come in either order: with the login window at index 0 the other is at 1, else
    // at 0.
    return windows->at(windows->indexOf(login) == 0 ? 1 : 0);
}

bool PasswordEntry::WaitForLoginWindowAlone()
{
    const QString &login = session.program.WindowId();
    return WaitForWindows([&login](const QStringList &ids) { return ids == QStringList{login}; },
                          QStringLiteral("the login window alone"))
        .has_value();
}

std::optional<QString> PasswordEntry::WaitForContentWindow()
{
    const QString &login = session.program.WindowId();
    const auto windows = WaitForWindows(
        [&login](const QStringList &ids) { return ids.size() == 1 && ids.first() != login; },
        QStringLiteral("one window in the login window's place"));
    if (!windows)
        return std::nullopt;
    return windows->first();
}

bool PasswordEntry::WaitForMask()
{
    const bool seen = session.screen.GrabUntil(
        [](const Screen &shot) { return MaskColumns(shot) > MostCaretColumns; },
        QStringLiteral("a masked text in the password box"));
    if (!seen)
        error = session.screen.Error();
    return seen;
}

bool PasswordEntry::WaitForEmptyBox()
{
    const bool seen = session.screen.GrabUntil(
        [](const Screen &shot) { return MaskColumns(shot) <= MostCaretColumns; },
        QStringLiteral("the password box empty"));
    if (!seen)
        error = session.screen.Error();
    return seen;
}

std::optional<QStringList>
PasswordEntry::WaitForWindows(const std::function<bool(const QStringList &)> &done,
                              const QString &what)
{
    std::optional<QStringList> windows;
    const bool seen = PollUntil(
        [&] {
            // A search that fails leaves `windows` empty and is tried again at the next poll.
            // After a timeout, the last search decides which message is given.
            windows = session.input.FindWindows(RunningProgram::WindowName());
            return windows && done(*windows);
        },
        Timeouts::Wait());
    if (seen)
        return windows;
    error = windows ? QStringLiteral("the program's mapped windows were %1, not %2, after %3 ms; "
                                     "%4")
                          .arg(windows->join(QLatin1Char(' ')), what)
                          .arg(Timeouts::Wait().count())
                          .arg(session.Circumstances())
                    : session.input.Error();
    return std::nullopt;
}
