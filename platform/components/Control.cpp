/*
 * Holds a control's place, visibility, font, colour and hint, and tells the derived class of
 * changes through its three hooks. A setter whose write would alter nothing returns before any
 * hook runs. New bounds or visibility also make the window measure its extent again, if there is
 * one; font, colour and hint changes go through Changed. Description properties take the same path
 * as calls from code.
 */
#include "Control.h"

#include "Exception.h"
#include "Form.h"
#include "FormInternals.h"
#include "reader/DescriptionValue.h"
#include "reader/PropertyValues.h"

TControl::TControl(TComponent *AOwner) : TComponent(AOwner), parent(dynamic_cast<TForm *>(AOwner))
{
    // The captured pointer stays good: the font is a member, and components can't be copied.
    font.OnChange = [this](bool metrics) {
        Changed(metrics);
    };
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    const QRect next(left, top, width, height);
    if (next == bounds)
        return;
    const QRect old = bounds;
    bounds = next;
    BoundsChanged(old);
    if (parent)
        FormInternals::ExtentChanged(*parent);
}

void TControl::SetVisible(bool value)
{
    if (visible == value)
        return;
    visible = value;
    VisibilityChanged();
    if (parent)
        FormInternals::ExtentChanged(*parent);
}

TColor TControl::Color() const
{
    if (parentColor && parent)
        return parent->Color();
    return color;
}

void TControl::SetColor(TColor value)
{
    // While the window's colour is followed, even a value equal to the stored one is a change,
    // since it ends the following.
    if (!parentColor && color == value)
        return;
    parentColor = false;
    color = value;
    Changed(false);
}

void TControl::SetHint(const QString &value)
{
    if (hint == value)
        return;
    hint = value;
    Changed(false);
}

bool TControl::ReadProperty(const QString &property, const DescriptionValue &value,
                            const ReadContext &context)
{
    if (QRect bounds = BoundsRect(); ReadBounds(property, value, bounds))
        SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    else if (property == QLatin1String("Visible"))
        SetVisible(value.AsBoolean());
    else if (property == QLatin1String("Color"))
        SetColor(ReadColor(value));
    else if (property == QLatin1String("Hint"))
        SetHint(value.AsText());
    else if (property.startsWith(QLatin1String("Font.")))
        return ReadFont(font, property.mid(5), value);
    else
        return TComponent::ReadProperty(property, value, context);
    return true;
}

void TControl::ScaleBy(int m, int d)
{
    SetBounds(MulDiv(Left(), m, d), MulDiv(Top(), m, d), MulDiv(Width(), m, d),
              MulDiv(Height(), m, d));
    font.SetHeight(MulDiv(font.Height(), m, d));
}

int MulDiv(int value, int m, int d)
{
    // The product is 64 bits wide so that it can't overflow. Division truncates, so half of d is
    // first added away from zero: 5 * 1 / 2 gives (5 + 1) / 2 = 3, and -5 gives -3. d must be
    // positive.
    const qint64 product = qint64(value) * m;
    const qint64 half = d / 2;
    return int(product >= 0 ? (product + half) / d : (product - half) / d);
}
