#pragma once

#include "CaretBlink.h"
#include "LineEditWidget.h"

#include <QInputMethodEvent>
#include <QList>

class SystemTimers;

// The system edit box behind an edit control that shows its text. Qt draws its caret, and
// the box blinks it, on the phase of `ticks`' timers where given, so that every other blink
// wakes the program with them.
class EditWidget : public LineEditWidget
{
public:
    explicit EditWidget(const SystemTimers *ticks = nullptr);

    QString Text() const override { return text(); }
    void SetText(const QString &value) override;

protected:
    void InsertLine(const QString &line) override { insert(line); }
    void inputMethodEvent(QInputMethodEvent *event) override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    CaretBlink blink;
    // What an input method composes in the box, as it last showed it, and the attributes it
    // showed it with; empty while it composes nothing. Only the box with the focus composes.
    QString composition;
    QList<QInputMethodEvent::Attribute> compositionAttributes;

    bool Composing() const { return hasFocus() && !composition.isEmpty(); }
    void ReplaceBesideComposition(const QString &value);
    // The caret shown at once and blinking while the box has the focus and can be edited.
    void UpdateBlink();
    void LeaveOutQtBlink();
};
