/*
 * Plays an input method inside the test. Type and Pick send input method events through Send while
 * a box composes, and plain keys otherwise; an empty composition means that nothing is being
 * composed. Everything goes to the focus object, so one has to exist before either is called.
 */
#include "ComposingInputContext.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformintegration.h>

namespace {

// A key typed, as the window system delivers it to the focus object.
void Key(QChar letter)
{
    // For Latin letters, digits and the blank, Qt's key code is the capital's character code: 'a'
    // gives 0x41, Key_A.
    const int key = letter.toUpper().unicode();
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, QString(letter));
        QCoreApplication::sendEvent(QGuiApplication::focusObject(), &event);
    }
}

} // namespace

ComposingInputContext *ComposingInputContext::Started()
{
    // The cast gives null when the platform started another input context or none.
    return dynamic_cast<ComposingInputContext *>(
        QGuiApplicationPrivate::platformIntegration()->inputContext());
}

void ComposingInputContext::commit()
{
    if (composition.isEmpty())
        return;
    const QString committed = composition;
    // Emptied before sending: the receiver runs within Send, and a commit it asks for then finds
    // nothing to commit twice.
    composition.clear();
    Send({}, committed);
}

void ComposingInputContext::Type(const QString &letters)
{
    if (!inputMethodAccepted()) {
        for (const QChar letter : letters)
            Key(letter);
        return;
    }
    composition += letters;
    Send(composition, {});
}

void ComposingInputContext::Pick(const QString &candidate)
{
    if (composition.isEmpty()) {
        Key(QLatin1Char(' '));
        return;
    }
    composition.clear();
    Send({}, candidate);
}

// As IBus's Qt plugin sends them: the cursor shown at the composition's end.
void ComposingInputContext::Send(const QString &preedit, const QString &committed)
{
    QInputMethodEvent event(preedit, {{QInputMethodEvent::Cursor, int(preedit.size()), 1}});
    event.setCommitString(committed);
    QCoreApplication::sendEvent(QGuiApplication::focusObject(), &event);
}

QPlatformInputContext *ComposingInputContextPlugin::create(const QString &key, const QStringList &)
{
    return key == QLatin1String("composing") ? new ComposingInputContext : nullptr;
}
