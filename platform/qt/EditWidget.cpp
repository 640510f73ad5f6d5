#include "EditWidget.h"

#include <QApplication>
#include <QFocusEvent>
#include <QProxyStyle>
#include <QStyle>
#include <limits>

namespace {

// Qt draws the password character that its style names; this style names ours.
class MaskStyle : public QProxyStyle
{
public:
    explicit MaskStyle(QChar mask) : QProxyStyle(QApplication::style()->name()), mask(mask) {}

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return mask.unicode();
        if (hint == SH_LineEdit_PasswordMaskDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    QChar mask;
};

} // namespace

EditWidget::EditWidget()
{
    setMaxLength(std::numeric_limits<int>::max());
    setFocusPolicy(Qt::StrongFocus);
}

void EditWidget::SetLook(const QFont &font, const QColor &background, const QColor &text)
{
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, background);
    colours.setColor(QPalette::Text, text);
    setPalette(colours);
}

void EditWidget::SetMask(QChar mask)
{
    if (mask.isNull()) {
        setEchoMode(Normal);
        return;
    }
    auto *style = new MaskStyle(mask);
    style->setParent(this);
    setStyle(style);
    setEchoMode(Password);
}

void EditWidget::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // A click places the cursor; any other way in selects the whole text.
    if (event->reason() != Qt::MouseFocusReason)
        selectAll();
}
