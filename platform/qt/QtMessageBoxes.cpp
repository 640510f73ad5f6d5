#include "QtMessageBoxes.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

namespace {

// A NUL character would end the text of a system box; it is shown as its symbol instead.
QString Shown(QString text)
{
    return text.replace(QChar(0), QChar(0x2400));
}

void Run(QMessageBox::Icon icon, const QString &caption, const QString &text, bool centred)
{
    QMessageBox box(icon, caption, Shown(text), QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.setLayoutDirection(Qt::LeftToRight);
    box.setEscapeButton(QMessageBox::Ok);
    if (centred) {
        box.adjustSize();
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            box.move(screen->geometry().center() - box.rect().center());
    }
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
