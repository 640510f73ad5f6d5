#include "QtMessageBoxes.h"

#include "DisplaySystem.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <memory>

namespace {

// A NUL character would end the text of a system box; it is shown as its symbol instead.
QString Shown(QString text)
{
    return text.replace(QChar(0), QChar(0x2400));
}

// The window that was active before a modal box is active again after it, with the focus on
// the control that had it. With no window manager to hand the focus back, it would otherwise
// stay on the root window, and the keyboard would reach nothing until a click.
class ActiveWindowKept
{
public:
    ActiveWindowKept() : window(QApplication::activeWindow()), focus(QApplication::focusWidget()) {}
    ~ActiveWindowKept()
    {
        if (!window || !window->isVisible())
            return;
        window->activateWindow();
        if (focus && focus->window() == window)
            focus->setFocus(Qt::ActiveWindowFocusReason);
    }

private:
    QPointer<QWidget> window;
    QPointer<QWidget> focus;
};

void Run(QMessageBox::Icon icon, const QString &caption, const QString &text, bool centred)
{
    const ActiveWindowKept kept;
    QMessageBox box(icon, caption, Shown(text), QMessageBox::Ok);
    // A message box has a close button only: nothing to minimize or maximize.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    box.setWindowModality(Qt::ApplicationModal);
    box.setLayoutDirection(Qt::LeftToRight);
    box.setEscapeButton(QMessageBox::Ok);
    // On the screen of the window that the user was working in.
    const QWidget *active = QApplication::activeWindow();
    const QScreen *screen =
        active && active->screen() ? active->screen() : QGuiApplication::primaryScreen();
    std::unique_ptr<QObject> centring;
    if (centred && screen)
        centring = CurrentDisplaySystem().CentreOnScreen(box, *screen);
    box.exec();
}

} // namespace

void QtMessageBoxes::Error(const QString &caption, const QString &text)
{
    Run(QMessageBox::Critical, caption, text, false);
}

void QtMessageBoxes::Fatal(const QString &caption, const QString &text)
{
    Run(QMessageBox::Critical, caption, text, true);
}

void QtMessageBoxes::Message(const QString &caption, const QString &text)
{
    Run(QMessageBox::NoIcon, caption, text, true);
}
