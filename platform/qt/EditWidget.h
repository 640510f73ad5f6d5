#pragma once

#include "MaskedLine.h"

#include <QBasicTimer>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>

class QMenu;

// The system edit box behind an edit control.
class EditWidget : public QLineEdit
{
public:
    EditWidget();
    void SetLook(const QFont &font, const QColor &background, const QColor &text);
    // Shows `mask` for every character; a null character shows the text itself.
    void SetMask(QChar mask);

    // A single line takes what is pasted up to its first line break, so that a password
    // copied with its line end is the password.
    void Paste(QClipboard::Mode mode = QClipboard::Clipboard);
    // Qt's context menu in the platform's words, its Paste pasting as above.
    QMenu *ContextMenu();

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    // A masked box holds its text without a layout of it (Qt's NoEcho mode) and draws the
    // mask itself, so Qt's layout-bound cursor moves and clicks are done here.
    QChar mask;
    MaskedLine maskedLine;
    QBasicTimer blink;
    bool caretShown = false;
    int dragAnchor = -1;
    QElapsedTimer sinceDoubleClick;

    bool Masked() const { return !mask.isNull(); }
    // Inserts up to the first line break, in place of the selection.
    void InsertLine(const QString &text);
    int PositionAt(const QPoint &point);
    bool MaskedKey(QKeyEvent *event);
    void MoveMaskedCursor(int position, bool mark);
    int SelectionAnchor() const;
    int CaretWidth() const;
    QRect CaretRect() const;
    void UpdateCaret();
};
