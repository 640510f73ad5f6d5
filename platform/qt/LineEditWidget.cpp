/*
 * Changes to an edit box's text from outside, whether by the paste key, the menu, the middle
 * button or a drop, are cut to their first line and handed to the virtual InsertLine(), so that a
 * derived box decides how its text is stored. The context menu likewise works through virtual
 * hooks for undo, deletion and hidden text. Painting is kept small by a style that the box owns,
 * which must learn the repainted rectangle before Qt's painting asks it for the panel.
 */
#include "LineEditWidget.h"

#include "texts/PlatformTexts.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPaintEvent>
#include <QRegularExpression>
#include <QStyleOptionFrame>
#include <functional>
#include <limits>

namespace {

QString FirstLine(const QString &text)
{
    // Either character ends the line, so "ab\r\ncd" gives "ab"; a text that begins with a break
    // gives an empty string.
    const qsizetype lineBreak = text.indexOf(QRegularExpression(QStringLiteral("[\\r\\n]")));
    return lineBreak < 0 ? text : text.left(lineBreak);
}

} // namespace

LineEditWidget::LineEditWidget()
{
    // Qt's default limit of 32767 characters would cut a longer text.
    setMaxLength(std::numeric_limits<int>::max());
    setFocusPolicy(Qt::StrongFocus);
    // An edit box reads left to right whatever its text, the bidirectional algorithm still
    // ordering the runs inside it. Qt takes the direction from the text's first strong
    // letter, so "10:45:38 ص" would be right-aligned and cut; the direction key is the one
    // public way to fix a line edit's direction.
    QKeyEvent leftToRight(QEvent::KeyPress, Qt::Key_Direction_L, Qt::NoModifier);
    QLineEdit::keyPressEvent(&leftToRight);
    setStyle(&panelStyle);
}

// Qt's destructors still look at the widget's style, after the style's own.
LineEditWidget::~LineEditWidget()
{
    setStyle(nullptr);
}

QRect LineEditWidget::Inside() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    return style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
}

void LineEditWidget::ChangeInside(const std::function<void()> &change)
{
    const bool updating = updatesEnabled();
    // The attribute is set directly because setUpdatesEnabled(true) would itself repaint the whole
    // box. Calls may nest: an inner one restores the disabled state it found, its update() then
    // has no effect, and the outermost call does the repainting.
    setAttribute(Qt::WA_UpdatesDisabled, true);
    change();
    setAttribute(Qt::WA_UpdatesDisabled, !updating);
    update(Inside());
}

void LineEditWidget::paintEvent(QPaintEvent *event)
{
    // Must come before Qt's painting, during which the style compares this rectangle with the
    // frame.
    PanelRepainted(event->rect());
    QLineEdit::paintEvent(event);
}

void LineEditWidget::SetLook(const QFont &font, const QColor &background, const QColor &text)
{
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, background);
    colours.setColor(QPalette::Text, text);
    setPalette(colours);
}

void LineEditWidget::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // A click places the cursor; any other way in selects the whole text.
    if (event->reason() != Qt::MouseFocusReason)
        selectAll();
}

void LineEditWidget::Paste(QClipboard::Mode mode)
{
    // Checked here because inserting from code is not stopped by a line edit's read-only state.
    if (isReadOnly())
        return;
    if (const QClipboard *clipboard = QGuiApplication::clipboard())
        InsertLine(FirstLine(clipboard->text(mode)));
}

// Built here rather than taken from Qt, whose menu speaks English; each command is enabled
// as Qt enables it.
QMenu *LineEditWidget::ContextMenu()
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
    // A box that hides its text keeps Cut and Copy disabled even with a selection, though Delete
    // stays available.
    const bool shown = ShowsText();
    const QClipboard *clipboard = QGuiApplication::clipboard();
    add(PlatformTexts::MenuUndo(), QKeySequence::Undo, editable && Undoable(), [this] { Undo(); });
    add(PlatformTexts::MenuRedo(), QKeySequence::Redo, editable && isRedoAvailable(),
        [this] { redo(); });
    menu->addSeparator();
    add(PlatformTexts::MenuCut(), QKeySequence::Cut, editable && selection && shown,
        [this] { cut(); });
    add(PlatformTexts::MenuCopy(), QKeySequence::Copy, selection && shown, [this] { copy(); });
    add(PlatformTexts::MenuPaste(), QKeySequence::Paste,
        editable && clipboard && !clipboard->text().isEmpty(), [this] { Paste(); });
    // UnknownKey makes an empty key sequence, so this entry shows no shortcut.
    add(PlatformTexts::MenuDelete(), QKeySequence::UnknownKey, editable && selection,
        [this] { DeleteSelection(); });
    menu->addSeparator();
    add(PlatformTexts::MenuSelectAll(), QKeySequence::SelectAll,
        !text().isEmpty() && selectedText() != text(), [this] { selectAll(); });
    return menu;
}

void LineEditWidget::keyPressEvent(QKeyEvent *event)
{
    // Caught before Qt's own handling, which would insert more than the first line.
    if (event == QKeySequence::Paste) {
        Paste();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool LineEditWidget::PastedByMiddleButton(QMouseEvent *event)
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    // Where the platform has no selection clipboard, the release goes on to Qt's handling.
    if (event->button() != Qt::MiddleButton || !clipboard || !clipboard->supportsSelection())
        return false;
    // Placing the cursor also clears any selection, so the text is inserted at the click and
    // replaces nothing. In a read-only box the cursor still moves, but Paste() inserts nothing.
    setCursorPosition(PositionAt(event->position().toPoint()));
    Paste(QClipboard::Selection);
    event->accept();
    return true;
}

void LineEditWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (!PastedByMiddleButton(event))
        QLineEdit::mouseReleaseEvent(event);
}

void LineEditWidget::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = ContextMenu();
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void LineEditWidget::dropEvent(QDropEvent *event)
{
    if (isReadOnly() || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    // As with the middle button, the selection is cleared first and the text goes in where it was
    // dropped.
    setCursorPosition(PositionAt(event->position().toPoint()));
    InsertLine(FirstLine(event->mimeData()->text()));
    event->acceptProposedAction();
}
