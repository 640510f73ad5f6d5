#pragma once

#include "LinePanelStyle.h"

#include <QClipboard>
#include <QLineEdit>
#include <functional>

class QMenu;

// What the edit boxes share, plain or masked: the look, the context menu in the platform's
// words, pasting a text's first line, and the whole text selected on any way in but a click.
class LineEditWidget : public QLineEdit
{
public:
    LineEditWidget();
    ~LineEditWidget() override;
    void SetLook(const QFont &font, const QColor &background, const QColor &text);

    virtual QString Text() const = 0;
    // The whole text replaced, the cursor at its start.
    virtual void SetText(const QString &value) = 0;

    // A single line takes what is pasted up to its first line break, so that a password
    // copied with its line end is the password.
    void Paste(QClipboard::Mode mode = QClipboard::Clipboard);
    // Qt's context menu in the platform's words, its Paste pasting as above.
    QMenu *ContextMenu();

protected:
    // Puts `line` in place of the selection, or at the cursor.
    virtual void InsertLine(const QString &line) = 0;
    // The cursor position under a point of the box.
    virtual int PositionAt(const QPoint &point) { return cursorPositionAt(point); }
    virtual bool Undoable() const { return isUndoAvailable(); }
    virtual void Undo() { undo(); }
    virtual void DeleteSelection() { del(); }
    // Whether the text can be cut and copied: not when it is hidden.
    virtual bool ShowsText() const { return true; }

    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    // What the frame holds: the text, its selection and the caret.
    QRect Inside() const;
    // Makes a change of the text, the selection or the cursor, for which Qt would repaint the
    // whole box, frame included, and repaints the inside alone: the clock writes a new text
    // every second.
    void ChangeInside(const std::function<void()> &change);
    // The rectangle that the panel is painted for next.
    void PanelRepainted(const QRect &rect) { panelStyle.SetRepainted(rect); }
    // Whether the caret that Qt's line edit draws shows in the next painting.
    void CaretShown(bool shown) { panelStyle.SetCaretShown(shown); }

    // Whether the middle button pasted the selection, as on every X desktop, by the same rule.
    bool PastedByMiddleButton(QMouseEvent *event);

private:
    LinePanelStyle panelStyle;
};
