#pragma once

#include "LineEditWidget.h"

#include <QInputMethodEvent>
#include <QList>

// The system edit box behind an edit control that shows its text.
class EditWidget : public LineEditWidget
{
public:
    QString Text() const override { return text(); }
    void SetText(const QString &value) override;

protected:
    void InsertLine(const QString &line) override { insert(line); }
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    // What an input method composes in the box, as it last showed it, and the attributes it
    // showed it with; empty while it composes nothing. Only the box with the focus composes.
    QString composition;
    QList<QInputMethodEvent::Attribute> compositionAttributes;

    bool Composing() const { return hasFocus() && !composition.isEmpty(); }
    void ReplaceBesideComposition(const QString &value);
};
