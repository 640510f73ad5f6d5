#pragma once

#include <QAccessibleWidget>

class MaskedEditWidget;

// What assistive technology sees of a masked box: a password text that tells how many
// characters it holds, where the caret and the selection are, and the mask for each
// character, but nothing of what was typed. It offers no editable-text interface, so that
// no other program can write into the box past its keys.
class MaskedEditAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit MaskedEditAccessible(MaskedEditWidget *edit);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    MaskedEditWidget *Edit() const;
    // The masks from `start` to `end`, which are clamped to the text.
    QString Masks(int start, int end, int *startOffset, int *endOffset) const;
};
