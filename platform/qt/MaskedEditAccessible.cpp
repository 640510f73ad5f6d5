/*
 * Answers are read from the live MaskedEditWidget at each call and nothing is stored here, so
 * there is no copy to keep in step with the box. Ranges of text are built by Masks() from a length
 * and the mask character alone. Offsets count the characters of the widget's text, which holds one
 * mask for each character, and run from 0 to characterCount(). The box has at most one selection,
 * whose index is 0.
 */
#include "MaskedEditAccessible.h"

#include "MaskedEditWidget.h"

#include <algorithm>

MaskedEditAccessible::MaskedEditAccessible(MaskedEditWidget *edit)
    : QAccessibleWidget(edit, QAccessible::EditableText)
{}

MaskedEditWidget *MaskedEditAccessible::Edit() const
{
    return static_cast<MaskedEditWidget *>(widget());
}

void *MaskedEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast to the interface comes before the conversion to void*: with two base classes, the
    // text interface lies at another address than the object itself. Requests for other interfaces
    // go to the base class.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

// The name is the label's; a value would be the text.
QString MaskedEditAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return {};
    return QAccessibleWidget::text(kind);
}

QAccessible::State MaskedEditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = Edit()->isReadOnly();
    state.editable = !Edit()->isReadOnly();
    state.passwordEdit = true;
    state.selectableText = true;
    return state;
}

void MaskedEditAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && Edit()->hasSelectedText()) {
        *startOffset = Edit()->selectionStart();
        *endOffset = Edit()->selectionEnd();
    }
}

int MaskedEditAccessible::selectionCount() const
{
    return Edit()->hasSelectedText() ? 1 : 0;
}

void MaskedEditAccessible::addSelection(int startOffset, int endOffset)
{
    // With a single selection to offer, adding one replaces the one there is.
    setSelection(0, startOffset, endOffset);
}

void MaskedEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        Edit()->deselect();
}

void MaskedEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    const int length = characterCount();
    // A start outside the text is refused, while the end is clamped. With 5 characters, 2 to 9
    // selects 3 characters from 2; 4 to 1 gives a length of -3, which selects backwards and leaves
    // the cursor at 1.
    if (selectionIndex != 0 || startOffset < 0 || startOffset > length)
        return;
    Edit()->setSelection(startOffset, std::clamp(endOffset, 0, length) - startOffset);
}

int MaskedEditAccessible::cursorPosition() const
{
    return Edit()->cursorPosition();
}

void MaskedEditAccessible::setCursorPosition(int position)
{
    Edit()->setCursorPosition(std::clamp(position, 0, characterCount()));
}

QString MaskedEditAccessible::Masks(int start, int end, int *startOffset, int *endOffset) const
{
    const int length = characterCount();
    start = std::clamp(start, 0, length);
    // Clamped after the start, which is its lower bound, so the length below can't be negative.
    // With 5 characters, a request for 5 to 6 becomes 5 to 5 and gives an empty string.
    end = std::clamp(end, start, length);
    if (startOffset)
        *startOffset = start;
    if (endOffset)
        *endOffset = end;
    return QString(end - start, Edit()->Mask());
}

QString MaskedEditAccessible::text(int startOffset, int endOffset) const
{
    // A negative end means the end of the text.
    if (endOffset < 0)
        endOffset = characterCount();
    return Masks(startOffset, endOffset, nullptr, nullptr);
}

// Behind the mask there are characters and nothing larger: a word, a sentence or a line is
// the whole text.
QString MaskedEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int *startOffset, int *endOffset) const
{
    // An offset of -2 stands for the caret, here and in the two methods below.
    if (offset == -2)
        offset = cursorPosition();
    if (boundaryType == QAccessible::CharBoundary)
        return Masks(offset, offset + 1, startOffset, endOffset);
    return Masks(0, characterCount(), startOffset, endOffset);
}

QString MaskedEditAccessible::textBeforeOffset(int offset,
                                               QAccessible::TextBoundaryType boundaryType,
                                               int *startOffset, int *endOffset) const
{
    if (offset == -2)
        offset = cursorPosition();
    // Offset 3 gives the character from 2 to 3. Nothing comes before offset 0, nor before a larger
    // unit, which is already the whole text; both report -1 offsets.
    if (boundaryType == QAccessible::CharBoundary && offset > 0)
        return Masks(offset - 1, offset, startOffset, endOffset);
    *startOffset = *endOffset = -1;
    return {};
}

QString MaskedEditAccessible::textAfterOffset(int offset,
                                              QAccessible::TextBoundaryType boundaryType,
                                              int *startOffset, int *endOffset) const
{
    if (offset == -2)
        offset = cursorPosition();
    // With 5 characters, offset 3 still has the one from 4 to 5 after it, but offset 4 has none.
    if (boundaryType == QAccessible::CharBoundary && offset + 1 < characterCount())
        return Masks(offset + 1, offset + 2, startOffset, endOffset);
    *startOffset = *endOffset = -1;
    return {};
}

int MaskedEditAccessible::characterCount() const
{
    return int(Edit()->text().size());
}

QRect MaskedEditAccessible::characterRect(int offset) const
{
    if (offset < 0 || offset >= characterCount())
        return {};
    const QRect local = Edit()->CharacterRect(offset);
    // The widget gives its own coordinates, and assistive technology expects the screen's; only
    // the corner needs converting.
    return {Edit()->mapToGlobal(local.topLeft()), local.size()};
}

int MaskedEditAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = Edit()->mapFromGlobal(point);
    // Tested first, since CharacterAt() is given only the horizontal position and could not tell a
    // point above or below the box.
    if (!Edit()->rect().contains(local))
        return -1;
    return Edit()->CharacterAt(local);
}

// Nothing to do: the box sets its scrolling from the cursor position at each painting.
void MaskedEditAccessible::scrollToSubstring(int, int)
{}

// No attributes are reported, and the range is empty, at the offset clamped to the text.
QString MaskedEditAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = std::clamp(offset, 0, characterCount());
    return {};
}
