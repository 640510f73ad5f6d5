#include "EditWidget.h"

void EditWidget::SetText(const QString &value)
{
    if (text() == value)
        return;
    setText(value);
    // A system edit box shows a text written into it from its start.
    setCursorPosition(0);
}
