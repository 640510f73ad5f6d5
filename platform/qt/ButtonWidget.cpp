#include "ButtonWidget.h"

#include <QKeyEvent>

ButtonWidget::ButtonWidget()
{
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

void ButtonWidget::SetLook(const QFont &font, const QColor &text)
{
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::ButtonText, text);
    setPalette(colours);
}

void ButtonWidget::keyPressEvent(QKeyEvent *event)
{
    // Qt presses a focused button on Enter only in dialogs; here it always does.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
