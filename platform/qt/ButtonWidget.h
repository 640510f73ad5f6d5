#pragma once

#include <QPushButton>

// The system push button behind a button control.
class ButtonWidget : public QPushButton
{
public:
    ButtonWidget();
    void SetLook(const QFont &font, const QColor &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
