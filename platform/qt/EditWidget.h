#pragma once

#include <QLineEdit>

// The system edit box behind an edit control.
class EditWidget : public QLineEdit
{
public:
    EditWidget();
    void SetLook(const QFont &font, const QColor &background, const QColor &text);
    // Shows `mask` for every character; a null character shows the text itself.
    void SetMask(QChar mask);

protected:
    void focusInEvent(QFocusEvent *event) override;
};
