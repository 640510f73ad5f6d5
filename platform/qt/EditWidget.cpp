#include "EditWidget.h"

#include "texts/PlatformTexts.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <functional>
#include <limits>

namespace {

QString FirstLine(const QString &text)
{
    const qsizetype lineBreak = text.indexOf(QRegularExpression(QStringLiteral("[\\r\\n]")));
    return lineBreak < 0 ? text : text.left(lineBreak);
}

} // namespace

EditWidget::EditWidget()
{
    setMaxLength(std::numeric_limits<int>::max());
    setFocusPolicy(Qt::StrongFocus);
    // An edit box reads left to right whatever its text, the bidirectional algorithm still
    // ordering the runs inside it. Qt takes the direction from the text's first strong
    // letter, so "10:45:38 ص" would be right-aligned and cut; the direction key is the one
    // public way to fix a line edit's direction.
    QKeyEvent leftToRight(QEvent::KeyPress, Qt::Key_Direction_L, Qt::NoModifier);
    QLineEdit::keyPressEvent(&leftToRight);
    const auto changed = [this] {
        if (Masked())
            UpdateCaret();
    };
    connect(this, &QLineEdit::cursorPositionChanged, this, changed);
    connect(this, &QLineEdit::selectionChanged, this, changed);
    connect(this, &QLineEdit::textChanged, this, changed);
}

void EditWidget::SetLook(const QFont &font, const QColor &background, const QColor &text)
{
    setFont(font);
    if (Masked())
        maskedLine.SetFont(font, mask);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, background);
    colours.setColor(QPalette::Text, text);
    setPalette(colours);
}

void EditWidget::SetMask(QChar value)
{
    mask = value;
    if (Masked())
        maskedLine.SetFont(font(), mask);
    setEchoMode(Masked() ? NoEcho : Normal);
    update();
}

void EditWidget::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // A click places the cursor; any other way in selects the whole text.
    if (event->reason() != Qt::MouseFocusReason)
        selectAll();
    if (Masked())
        UpdateCaret();
}

void EditWidget::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (Masked())
        UpdateCaret();
}

void EditWidget::Paste(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    if (const QClipboard *clipboard = QGuiApplication::clipboard())
        InsertLine(clipboard->text(mode));
}

// Qt's insert keeps an undo step for every character, 20 MB for a pasted megabyte; a masked
// box's undo only clears it, so there the text is replaced whole, which keeps no steps.
void EditWidget::InsertLine(const QString &text)
{
    const QString line = FirstLine(text);
    if (!Masked()) {
        insert(line);
        return;
    }
    const int from = hasSelectedText() ? selectionStart() : cursorPosition();
    const int replaced = hasSelectedText() ? selectionLength() : 0;
    setText(this->text().replace(from, replaced, line));
    setCursorPosition(from + int(line.size()));
}

// Built here rather than taken from Qt, whose menu speaks English; each command is enabled
// as Qt enables it.
QMenu *EditWidget::ContextMenu()
{
    auto *menu = new QMenu(this);
    const auto add = [menu](const QString &text, QKeySequence::StandardKey key, bool enabled,
                            const std::function<void()> &command) {
        QAction *action = menu->addAction(text, command);
        action->setShortcut(QKeySequence(key));
        action->setShortcutVisibleInContextMenu(true);
        action->setEnabled(enabled);
    };
    const bool editable = !isReadOnly();
    const bool selection = hasSelectedText();
    const bool shown = echoMode() == Normal;
    const QClipboard *clipboard = QGuiApplication::clipboard();
    // Undo in a masked box clears it, whatever came before.
    const bool undoable = isUndoAvailable() || (Masked() && !text().isEmpty());
    add(PlatformTexts::MenuUndo(), QKeySequence::Undo, editable && undoable, [this] { undo(); });
    add(PlatformTexts::MenuRedo(), QKeySequence::Redo, editable && isRedoAvailable(),
        [this] { redo(); });
    menu->addSeparator();
    add(PlatformTexts::MenuCut(), QKeySequence::Cut, editable && selection && shown,
        [this] { cut(); });
    add(PlatformTexts::MenuCopy(), QKeySequence::Copy, selection && shown, [this] { copy(); });
    add(PlatformTexts::MenuPaste(), QKeySequence::Paste,
        editable && clipboard && !clipboard->text().isEmpty(), [this] { Paste(); });
    add(PlatformTexts::MenuDelete(), QKeySequence::UnknownKey, editable && selection,
        [this] { del(); });
    menu->addSeparator();
    add(PlatformTexts::MenuSelectAll(), QKeySequence::SelectAll,
        !text().isEmpty() && selectedText() != text(), [this] { selectAll(); });
    return menu;
}

void EditWidget::keyPressEvent(QKeyEvent *event)
{
    if (event == QKeySequence::Paste) {
        Paste();
        event->accept();
        return;
    }
    if (Masked() && MaskedKey(event))
        return;
    QLineEdit::keyPressEvent(event);
}

namespace {

// Cursor steps that keep a surrogate pair whole.
int NextPosition(const QString &text, int position)
{
    if (position >= text.size())
        return position;
    const bool pair = text.at(position).isHighSurrogate() && position + 1 < text.size() &&
                      text.at(position + 1).isLowSurrogate();
    return position + (pair ? 2 : 1);
}

int PreviousPosition(const QString &text, int position)
{
    if (position <= 0)
        return 0;
    const bool pair = position >= 2 && text.at(position - 1).isLowSurrogate() &&
                      text.at(position - 2).isHighSurrogate();
    return position - (pair ? 2 : 1);
}

} // namespace

// The keys whose Qt handling walks the text's layout, which a masked box does not keep.
// Words can't be seen behind a mask, so the word keys reach the line's ends, as Qt's
// password mode does for its word moves.
bool EditWidget::MaskedKey(QKeyEvent *event)
{
    const QString typed = text();
    const int cursor = cursorPosition();
    const bool editable = !isReadOnly();
    if (event == QKeySequence::MoveToNextChar)
        MoveMaskedCursor(hasSelectedText() ? selectionEnd() : NextPosition(typed, cursor), false);
    else if (event == QKeySequence::MoveToPreviousChar)
        MoveMaskedCursor(hasSelectedText() ? selectionStart() : PreviousPosition(typed, cursor),
                         false);
    else if (event == QKeySequence::SelectNextChar)
        MoveMaskedCursor(NextPosition(typed, cursor), true);
    else if (event == QKeySequence::SelectPreviousChar)
        MoveMaskedCursor(PreviousPosition(typed, cursor), true);
    else if (event == QKeySequence::Delete && editable) {
        if (!hasSelectedText())
            MoveMaskedCursor(NextPosition(typed, cursor), true);
        del();
    } else if (event == QKeySequence::DeleteEndOfWord && editable) {
        MoveMaskedCursor(typed.size(), true);
        del();
    } else if ((event == QKeySequence::DeleteStartOfWord ||
                (event->key() == Qt::Key_Backspace && event->modifiers() & Qt::ControlModifier)) &&
               editable) {
        MoveMaskedCursor(0, true);
        del();
    } else {
        return false;
    }
    event->accept();
    return true;
}

// Moves the cursor, with `mark` extending the selection from its anchor, as Qt does.
void EditWidget::MoveMaskedCursor(int position, bool mark)
{
    if (!mark) {
        setCursorPosition(position);
        return;
    }
    const int anchor = SelectionAnchor();
    setSelection(anchor, position - anchor);
}

// The selection's end that the cursor is not at; the cursor itself without a selection.
int EditWidget::SelectionAnchor() const
{
    if (!hasSelectedText())
        return cursorPosition();
    return cursorPosition() == selectionStart() ? selectionEnd() : selectionStart();
}

int EditWidget::PositionAt(const QPoint &point)
{
    return Masked() ? maskedLine.PositionAt(point.x(), int(text().size()))
                    : cursorPositionAt(point);
}

void EditWidget::mousePressEvent(QMouseEvent *event)
{
    if (!Masked() || event->button() != Qt::LeftButton) {
        QLineEdit::mousePressEvent(event);
        return;
    }
    event->accept();
    const bool tripleClick = sinceDoubleClick.isValid() &&
                             sinceDoubleClick.elapsed() < QApplication::doubleClickInterval();
    sinceDoubleClick.invalidate();
    if (tripleClick) {
        selectAll();
        dragAnchor = -1;
        return;
    }
    MoveMaskedCursor(PositionAt(event->position().toPoint()),
                     event->modifiers() & Qt::ShiftModifier);
    dragAnchor = SelectionAnchor();
}

void EditWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!Masked()) {
        QLineEdit::mouseMoveEvent(event);
        return;
    }
    if (event->buttons() & Qt::LeftButton && dragAnchor >= 0) {
        const int position = PositionAt(event->position().toPoint());
        setSelection(dragAnchor, position - dragAnchor);
    }
    event->accept();
}

// A masked text has no words to show: a double click selects it all, as a third click does.
void EditWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!Masked() || event->button() != Qt::LeftButton) {
        QLineEdit::mouseDoubleClickEvent(event);
        return;
    }
    selectAll();
    dragAnchor = -1;
    sinceDoubleClick.start();
    event->accept();
}

// The middle button pastes the selection, as on every X desktop; by the same rule.
void EditWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        setCursorPosition(PositionAt(event->position().toPoint()));
        Paste(QClipboard::Selection);
        event->accept();
        return;
    }
    if (Masked() && event->button() == Qt::LeftButton) {
        dragAnchor = -1;
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void EditWidget::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = ContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void EditWidget::dropEvent(QDropEvent *event)
{
    if (isReadOnly() || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    setCursorPosition(PositionAt(event->position().toPoint()));
    InsertLine(event->mimeData()->text());
    event->acceptProposedAction();
}

// Qt's own painting as far as the frame, then the mask as the line shows it.
void EditWidget::paintEvent(QPaintEvent *event)
{
    if (!Masked()) {
        QLineEdit::paintEvent(event);
        return;
    }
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
    if (caretShown && !isReadOnly()) {
        // Inverted, as Qt draws a caret, so that it shows over the mask too.
        if (painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes))
            painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        painter.fillRect(maskedLine.Caret(cursorPosition(), CaretWidth()), palette().text());
    }
}

void EditWidget::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != blink.timerId()) {
        QLineEdit::timerEvent(event);
        return;
    }
    caretShown = !caretShown;
    update(CaretRect());
}

QVariant EditWidget::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (Masked() && query == Qt::ImCursorRectangle)
        return CaretRect();
    return QLineEdit::inputMethodQuery(query);
}

int EditWidget::CaretWidth() const
{
    return style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
}

QRect EditWidget::CaretRect() const
{
    return maskedLine.Caret(cursorPosition(), CaretWidth()).toAlignedRect().adjusted(-1, 0, 1, 0);
}

// While the box has the focus, the caret shows at once after every change and then blinks;
// without the focus it is hidden.
void EditWidget::UpdateCaret()
{
    caretShown = hasFocus();
    const int halfPeriod = QGuiApplication::styleHints()->cursorFlashTime() / 2;
    if (caretShown && halfPeriod > 0)
        blink.start(halfPeriod, this);
    else
        blink.stop();
    update();
}
