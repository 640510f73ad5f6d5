#include "EditWidget.h"

#include "texts/PlatformTexts.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QStyle>
#include <functional>
#include <limits>

namespace {

// Qt draws the password character that its style names; this style names ours.
class MaskStyle : public QProxyStyle
{
public:
    explicit MaskStyle(QChar mask) : QProxyStyle(QApplication::style()->name()), mask(mask) {}

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return mask.unicode();
        if (hint == SH_LineEdit_PasswordMaskDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    QChar mask;
};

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
}

void EditWidget::SetLook(const QFont &font, const QColor &background, const QColor &text)
{
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, background);
    colours.setColor(QPalette::Text, text);
    setPalette(colours);
}

void EditWidget::SetMask(QChar mask)
{
    if (mask.isNull()) {
        setEchoMode(Normal);
        return;
    }
    auto *style = new MaskStyle(mask);
    style->setParent(this);
    setStyle(style);
    setEchoMode(Password);
}

void EditWidget::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // A click places the cursor; any other way in selects the whole text.
    if (event->reason() != Qt::MouseFocusReason)
        selectAll();
}

void EditWidget::Paste(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    if (const QClipboard *clipboard = QGuiApplication::clipboard())
        insert(FirstLine(clipboard->text(mode)));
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
    add(PlatformTexts::MenuUndo(), QKeySequence::Undo, editable && isUndoAvailable(),
        [this] { undo(); });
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
    QLineEdit::keyPressEvent(event);
}

// The middle button pastes the selection, as on every X desktop; by the same rule.
void EditWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        Paste(QClipboard::Selection);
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
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    insert(FirstLine(event->mimeData()->text()));
    event->acceptProposedAction();
}
