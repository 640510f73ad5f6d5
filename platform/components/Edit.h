#pragma once

#include "WinControl.h"

class LineEditWidget;

// A single-line edit box with a sunken border and no length limit. It is one
// text line of its font plus 8 pixels high. With a PasswordChar it shows that
// character once for each character of its text, a code point each, and its text
// leaves it only through Text().
class TEdit : public TWinControl
{
public:
    explicit TEdit(TComponent *AOwner);

    QString Text() const;
    // Keeps what precedes the first NUL character, as a system edit box does.
    void SetText(const QString &value);
    QChar PasswordChar() const { return passwordChar; }
    void SetPasswordChar(QChar value);

    bool ReadProperty(const QString &property, const DescriptionValue &value,
                      const ReadContext &context) override;

protected:
    void ApplyLook() override;
    int AutoHeight() const override;

private:
    LineEditWidget *edit;
    QChar passwordChar;
    bool autoSize = true;
};
