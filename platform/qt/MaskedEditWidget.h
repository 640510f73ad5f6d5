#pragma once

#include "CaretBlink.h"
#include "LineEditWidget.h"
#include "MaskedLine.h"
#include "SecretText.h"

#include <QElapsedTimer>

class SystemTimers;

// The system edit box behind an edit control with a password character. What is typed stays
// in a secret text of its own; Qt's line edit underneath holds one mask character for each
// character typed, so that what Qt keeps, lays out, copies or tells assistive technology is
// the mask and nothing else. It draws the mask itself, and only the part that shows, so a long
// text costs no more than a short one; Qt's layout-bound cursor moves and clicks are done here
// for the same reason. A character is a code point: a surrogate pair is one mask and one
// caret step. Input methods are kept out, so that no preedit shows what is typed.
class MaskedEditWidget : public LineEditWidget
{
public:
    // The caret blinks on the phase of `ticks`' timers, where given, so that every other blink
    // wakes the program with them.
    explicit MaskedEditWidget(QChar mask, const SystemTimers *ticks = nullptr);

    QChar Mask() const { return mask; }
    QString Text() const override { return secret.ToString(); }
    void SetText(const QString &value) override;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    // Where a character's mask shows, and the character whose mask is under a point.
    QRect CharacterRect(int position) const;
    int CharacterAt(const QPoint &point) const;

protected:
    void InsertLine(const QString &line) override;
    int PositionAt(const QPoint &point) override;
    bool Undoable() const override { return !secret.IsEmpty(); }
    // Undo in a masked box clears it, whatever came before.
    void Undo() override;
    void DeleteSelection() override;
    bool ShowsText() const override { return false; }

    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    SecretText secret;
    QChar mask;
    MaskedLine maskedLine;
    // While the box changes Qt's text itself; any other change is none of its own.
    bool changing = false;
    CaretBlink blink;
    int dragAnchor = -1;
    QElapsedTimer sinceDoubleClick;

    // Every change of the text: the characters from `from` to `to` replaced with `typed`,
    // the cursor after them.
    void Replace(int from, int to, QStringView typed);
    void ReplaceSelection(QStringView typed);
    // Deletes from the selection's anchor, or the cursor, to `position`.
    void DeleteTo(int position);
    // A change of Qt's text that did not come from here: both texts are cleared, so that
    // the one checked never differs from the one shown.
    void ForeignChange();
    bool EditingKey(QKeyEvent *event);
    bool MovingKey(QKeyEvent *event);
    // The key as Qt's line edit handles it, with no text that it could insert.
    void KeyWithoutText(QKeyEvent *event);
    void MoveCursor(int position, bool mark);
    int SelectionAnchor() const;
    int CaretWidth() const;
    QRect CaretRect() const;
    void UpdateCaret();
};
