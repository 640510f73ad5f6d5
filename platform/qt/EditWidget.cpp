#include "EditWidget.h"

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
