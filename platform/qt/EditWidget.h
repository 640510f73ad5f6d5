#pragma once

#include <QClipboard>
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

protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};
