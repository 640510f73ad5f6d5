/*
 * Joins a push button's properties to a Qt widget. A click on the widget reaches Click, which runs
 * the handler, while caption and font flow the other way, from the component to the widget.
 */
#include "Button.h"

#include "FontMapping.h"
#include "application/Application.h"
#include "qt/ButtonWidget.h"
#include "qt/ColorMapping.h"
#include "reader/DescriptionValue.h"
#include "reader/ReadContext.h"

TButton::TButton(TComponent *AOwner) : TWinControl(AOwner), button(new ButtonWidget)
{
    SetBounds(0, 0, 75, 25);
    SetWidget(button);
    QObject::connect(button, &QPushButton::clicked, [this] { Click(); });
}

void TButton::SetCaption(const QString &value)
{
    if (caption == value)
        return;
    caption = value;
    button->setText(caption);
}

void TButton::Click()
{
    if (OnClick)
        Application->Guard([this] { OnClick(this); });
}

bool TButton::ReadProperty(const QString &property, const DescriptionValue &value,
                           const ReadContext &context)
{
    // A value of the wrong kind raises from AsText or AsName; a property not known here is left to
    // TWinControl.
    if (property == QLatin1String("Caption"))
        SetCaption(value.AsText());
    else if (property == QLatin1String("OnClick"))
        OnClick = context.Handler(value.AsName());
    else
        return TWinControl::ReadProperty(property, value, context);
    return true;
}

void TButton::ApplyLook()
{
    button->SetLook(ToQFont(Font()), ToQColor(Font().Color()));
}
