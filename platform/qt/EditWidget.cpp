#include "EditWidget.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QStyleHints>
#include <QTimerEvent>

EditWidget::EditWidget(const SystemTimers *ticks) : blink(ticks)
{
    // Queued, so that Qt has started its blink for the new flash time first.
    connect(
        QGuiApplication::styleHints(), &QStyleHints::cursorFlashTimeChanged, this,
        [this] {
            LeaveOutQtBlink();
            UpdateBlink();
        },
        Qt::QueuedConnection);
}

void EditWidget::SetText(const QString &value)
{
    if (text() == value)
        return;
    if (Composing()) {
        ReplaceBesideComposition(value);
        return;
    }
    ChangeInside([&] {
        setText(value);
        // A system edit box shows a text written into it from its start.
        setCursorPosition(0);
    });
}

// Qt's setText resets the input method, which drops what it composes or commits it unfinished,
// and moving the cursor commits it: in a box that the clock rewrites every second, a user
// composing there would lose the composition at every tick. The text is replaced as an input
// method replaces it instead, which does neither: the text written is the box's text at once,
// the cursor at its start, and the composition goes on there, where its commit will land.
void EditWidget::ReplaceBesideComposition(const QString &value)
{
    QList<QInputMethodEvent::Attribute> attributes = compositionAttributes;
    // Nothing selected, the cursor at the start.
    attributes.append({QInputMethodEvent::Selection, 0, 0});
    QInputMethodEvent replacement(composition, attributes);
    // Qt deletes a selection first, and the cursor is then where the selection began.
    const int from = hasSelectedText() ? selectionStart() : cursorPosition();
    replacement.setCommitString(value, -from, int(text().size() - selectedText().size()));
    LineEditWidget::inputMethodEvent(&replacement);
}

void EditWidget::inputMethodEvent(QInputMethodEvent *event)
{
    LineEditWidget::inputMethodEvent(event);
    composition = event->isAccepted() ? event->preeditString() : QString();
    compositionAttributes.clear();
    // A selection is the text's, not the composition's.
    for (const QInputMethodEvent::Attribute &attribute : event->attributes())
        if (attribute.type != QInputMethodEvent::Selection)
            compositionAttributes.append(attribute);
}

// Where Qt's line edit starts its blink again, the box starts its own: after a key it took, on
// every key release, and when it gains the focus or is shown with it. Qt's own shows the caret
// then and blinks no more once it is left out.
bool EditWidget::event(QEvent *event)
{
    const bool handled = LineEditWidget::event(event);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (!event->isAccepted())
            break;
        [[fallthrough]];
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Show:
    case QEvent::ReadOnlyChange:
        LeaveOutQtBlink();
        UpdateBlink();
        break;
    case QEvent::InputMethod:
        LeaveOutQtBlink();
        break;
    default:
        break;
    }
    return handled;
}

void EditWidget::UpdateBlink()
{
    if (hasFocus() && !isReadOnly())
        blink.Restart(this);
    else
        blink.Stop();
    update(cursorRect());
}

// Qt's line edit blinks its caret with a coarse timer, which settles on fixed points of the
// clock, not on the ticks' phase, and would wake the program twice a second more. Its timer is
// taken out of the event loop wherever Qt may have started it; the caret Qt draws then stays
// shown, as Qt decides where and whether, and the box's own blink hides it every other half.
void EditWidget::LeaveOutQtBlink()
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    const int halfPeriod = QGuiApplication::styleHints()->cursorFlashTime() / 2;
    if (!dispatcher || halfPeriod <= 0)
        return;
    for (QObject *child : children())
        for (const QAbstractEventDispatcher::TimerInfo &timer : dispatcher->registeredTimers(child))
            if (timer.interval == halfPeriod)
                dispatcher->unregisterTimer(timer.timerId);
}

void EditWidget::paintEvent(QPaintEvent *event)
{
    CaretShown(!blink.Hidden());
    LineEditWidget::paintEvent(event);
}

void EditWidget::timerEvent(QTimerEvent *event)
{
    if (!blink.Turned(event, this)) {
        LineEditWidget::timerEvent(event);
        return;
    }
    // Should Qt have started its blink by a way not seen here.
    LeaveOutQtBlink();
    update(cursorRect());
}
