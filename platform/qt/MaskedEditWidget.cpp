#include "MaskedEditWidget.h"

#include "MaskedEditAccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace {

// Past this many characters a change replaces Qt's text whole: Qt's insert and delete keep an
// undo step for every character, 20 MB for a pasted megabyte, and a masked box's undo only
// clears it.
constexpr int LongChange = 256;

// What Qt's line edit would take as typed text: printable, a format character, or a
// surrogate pair; not with Ctrl alone, which is a shortcut (Ctrl+Alt is AltGr).
bool IsTyped(const QKeyEvent *event)
{
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    const QChar first = text.at(0);
    if (first.category() == QChar::Other_Format)
        return true;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    return first.isPrint() || first.category() == QChar::Other_PrivateUse ||
           (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

} // namespace

MaskedEditWidget::MaskedEditWidget(QChar mask, const SystemTimers *ticks) : mask(mask), blink(ticks)
{
    setEchoMode(NoEcho);
    // After the echo mode, which sets it again.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    maskedLine.SetFont(font(), mask);
    const auto changed = [this] {
        UpdateCaret();
    };
    connect(this, &QLineEdit::cursorPositionChanged, this, changed);
    connect(this, &QLineEdit::selectionChanged, this, changed);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!changing)
            ForeignChange();
        UpdateCaret();
    });
    // While it was still a plain line edit in the making, Qt made its own interface for it,
    // even with no screen reader about; that one would be given from then on.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(this);
    if (face && !dynamic_cast<MaskedEditAccessible *>(face))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
}

void MaskedEditWidget::SetText(const QString &value)
{
    if (secret.Equals(value))
        return;
    ChangeInside([&] {
        Replace(0, secret.Size(), value);
        // A system edit box shows a text written into it from its start.
        setCursorPosition(0);
    });
}

void MaskedEditWidget::Replace(int from, int to, QStringView typed)
{
    ChangeInside([&] {
        to = std::min(to, secret.Size());
        const QScopedValueRollback guard(changing, true);
        const int inserted = secret.Replace(from, to - from, typed);
        if (to - from + inserted > LongChange) {
            setText(QString(secret.Size(), mask));
            setCursorPosition(from + inserted);
        } else {
            if (from < to) {
                setSelection(from, to - from);
                del();
            } else {
                setCursorPosition(from);
            }
            if (inserted > 0)
                insert(QString(inserted, mask));
        }
        if (text().size() != secret.Size())
            ForeignChange();
    });
}

void MaskedEditWidget::ReplaceSelection(QStringView typed)
{
    if (hasSelectedText())
        Replace(selectionStart(), selectionEnd(), typed);
    else
        Replace(cursorPosition(), cursorPosition(), typed);
}

void MaskedEditWidget::DeleteTo(int position)
{
    const int anchor = SelectionAnchor();
    Replace(std::min(anchor, position), std::max(anchor, position), {});
}

void MaskedEditWidget::ForeignChange()
{
    const QScopedValueRollback guard(changing, true);
    secret.Clear();
    clear();
}

void MaskedEditWidget::InsertLine(const QString &line)
{
    ReplaceSelection(line);
}

void MaskedEditWidget::Undo()
{
    Replace(0, secret.Size(), {});
}

void MaskedEditWidget::DeleteSelection()
{
    if (hasSelectedText())
        ReplaceSelection({});
}

// Qt's line edit would start a blink of its own here, which this box never shows but which
// would wake the program twice a second more; so its focus handling is left out, and what of
// it matters here, the selection on the way in, is done as the plain box does it.
void MaskedEditWidget::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (event->reason() != Qt::MouseFocusReason)
        selectAll();
    UpdateCaret();
}

void MaskedEditWidget::focusOutEvent(QFocusEvent *event)
{
    LineEditWidget::focusOutEvent(event);
    UpdateCaret();
}

void MaskedEditWidget::changeEvent(QEvent *event)
{
    LineEditWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        maskedLine.SetFont(font(), mask);
}

void MaskedEditWidget::keyPressEvent(QKeyEvent *event)
{
    if (event == QKeySequence::Paste) {
        Paste();
        event->accept();
    } else if (EditingKey(event) || MovingKey(event)) {
        event->accept();
    } else if (IsTyped(event)) {
        if (!isReadOnly())
            ReplaceSelection(event->text());
        event->accept();
    } else {
        KeyWithoutText(event);
    }
}

// Every key that changes the text, as Qt's line edit binds it. Words can't be seen behind a
// mask, so the word deletions reach the line's ends, as Qt's password mode does for its word
// moves. Nothing is copied, so a cut only deletes; there is nothing to redo.
bool MaskedEditWidget::EditingKey(QKeyEvent *event)
{
    const bool editable = !isReadOnly();
    const int cursor = cursorPosition();
    if (event == QKeySequence::Undo) {
        if (editable)
            Undo();
    } else if (event == QKeySequence::Redo || event == QKeySequence::Copy) {
    } else if (!editable && (event == QKeySequence::Delete || event->key() == Qt::Key_Backspace ||
                             event == QKeySequence::Cut || event == QKeySequence::DeleteEndOfWord ||
                             event == QKeySequence::DeleteStartOfWord ||
                             event == QKeySequence::DeleteEndOfLine ||
                             event == QKeySequence::DeleteCompleteLine)) {
    } else if (event == QKeySequence::Cut) {
        DeleteSelection();
    } else if (event == QKeySequence::Delete) {
        hasSelectedText() ? ReplaceSelection({}) : Replace(cursor, cursor + 1, {});
    } else if (event == QKeySequence::DeleteEndOfWord) {
        DeleteTo(int(text().size()));
    } else if (event == QKeySequence::DeleteStartOfWord ||
               (event->key() == Qt::Key_Backspace && event->modifiers() & Qt::ControlModifier)) {
        DeleteTo(0);
    } else if (event == QKeySequence::DeleteEndOfLine) {
        Replace(cursor, int(text().size()), {});
    } else if (event == QKeySequence::DeleteCompleteLine) {
        Replace(0, int(text().size()), {});
    } else if (event->key() == Qt::Key_Backspace) {
        hasSelectedText() ? ReplaceSelection({}) : Replace(std::max(0, cursor - 1), cursor, {});
    } else {
        return false;
    }
    return true;
}

// The keys whose Qt handling walks the text's layout, which a masked box does not keep.
bool MaskedEditWidget::MovingKey(QKeyEvent *event)
{
    const int cursor = cursorPosition();
    const int length = int(text().size());
    if (event == QKeySequence::MoveToNextChar)
        MoveCursor(hasSelectedText() ? selectionEnd() : std::min(cursor + 1, length), false);
    else if (event == QKeySequence::MoveToPreviousChar)
        MoveCursor(hasSelectedText() ? selectionStart() : std::max(cursor - 1, 0), false);
    else if (event == QKeySequence::SelectNextChar)
        MoveCursor(std::min(cursor + 1, length), true);
    else if (event == QKeySequence::SelectPreviousChar)
        MoveCursor(std::max(cursor - 1, 0), true);
    else
        return false;
    return true;
}

void MaskedEditWidget::KeyWithoutText(QKeyEvent *event)
{
    QKeyEvent bare(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                   event->nativeVirtualKey(), event->nativeModifiers(), QString(),
                   event->isAutoRepeat(), ushort(event->count()), event->device());
    QLineEdit::keyPressEvent(&bare);
    event->setAccepted(bare.isAccepted());
}

// No input method composes here: it would show what is typed in its preedit, and what it
// commits would come in past the keys.
void MaskedEditWidget::inputMethodEvent(QInputMethodEvent *event)
{
    event->ignore();
}

QVariant MaskedEditWidget::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImEnabled:
        return false;
    case Qt::ImCursorRectangle:
        return CaretRect();
    case Qt::ImSurroundingText:
    case Qt::ImCurrentSelection:
    case Qt::ImTextBeforeCursor:
    case Qt::ImTextAfterCursor:
        return QString();
    default:
        return LineEditWidget::inputMethodQuery(query);
    }
}

// Moves the cursor, with `mark` extending the selection from its anchor, as Qt does.
void MaskedEditWidget::MoveCursor(int position, bool mark)
{
    if (!mark) {
        setCursorPosition(position);
        return;
    }
    const int anchor = SelectionAnchor();
    setSelection(anchor, position - anchor);
}

// The selection's end that the cursor is not at; the cursor itself without a selection.
int MaskedEditWidget::SelectionAnchor() const
{
    if (!hasSelectedText())
        return cursorPosition();
    return cursorPosition() == selectionStart() ? selectionEnd() : selectionStart();
}

QRect MaskedEditWidget::CharacterRect(int position) const
{
    return maskedLine.Character(position).toAlignedRect();
}

int MaskedEditWidget::CharacterAt(const QPoint &point) const
{
    return maskedLine.CharacterAt(point.x(), int(text().size()));
}

int MaskedEditWidget::PositionAt(const QPoint &point)
{
    return maskedLine.PositionAt(point.x(), int(text().size()));
}

// The left button is handled here whole: Qt's would place the cursor by a layout the box
// does not keep, and drag the selection away.
void MaskedEditWidget::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const bool tripleClick = sinceDoubleClick.isValid() &&
                             sinceDoubleClick.elapsed() < QApplication::doubleClickInterval();
    sinceDoubleClick.invalidate();
    if (tripleClick) {
        selectAll();
        dragAnchor = -1;
        return;
    }
    MoveCursor(PositionAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
    dragAnchor = SelectionAnchor();
}

void MaskedEditWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton && dragAnchor >= 0) {
        const int position = PositionAt(event->position().toPoint());
        setSelection(dragAnchor, position - dragAnchor);
    }
    event->accept();
}

// A masked text has no words to show: a double click selects it all, as a third click does.
void MaskedEditWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    selectAll();
    dragAnchor = -1;
    sinceDoubleClick.start();
}

void MaskedEditWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (PastedByMiddleButton(event))
        return;
    if (event->button() == Qt::LeftButton)
        dragAnchor = -1;
    event->accept();
}

// Qt's own painting as far as the frame, then the mask as the line shows it.
void MaskedEditWidget::paintEvent(QPaintEvent *event)
{
    PanelRepainted(event->rect());
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                               .marginsRemoved(textMargins());
    painter.setClipRect(contents);
    const int length = int(text().size());
    maskedLine.Scroll(contents, length, cursorPosition());
    MaskedLine::Selection selection;
    if (hasSelectedText())
        selection = {selectionStart(), selectionEnd()};
    maskedLine.Paint(painter, palette(), length, selection);
    if (blink.Shown() && !isReadOnly()) {
        // Inverted, as Qt draws a caret, so that it shows over the mask too.
        if (painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes))
            painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        painter.fillRect(maskedLine.Caret(cursorPosition(), CaretWidth()), palette().text());
    }
}

void MaskedEditWidget::timerEvent(QTimerEvent *event)
{
    if (blink.Turned(event, this))
        update(CaretRect());
    else
        LineEditWidget::timerEvent(event);
}

int MaskedEditWidget::CaretWidth() const
{
    return style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
}

QRect MaskedEditWidget::CaretRect() const
{
    return maskedLine.Caret(cursorPosition(), CaretWidth()).toAlignedRect().adjusted(-1, 0, 1, 0);
}

// While the box has the focus, the caret shows at once after every change and then blinks;
// without the focus it is hidden.
void MaskedEditWidget::UpdateCaret()
{
    if (hasFocus())
        blink.Restart(this);
    else
        blink.Stop();
    update(Inside());
}
