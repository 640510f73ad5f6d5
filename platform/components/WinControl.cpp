/*
 * Keeps a Qt widget in line with its control's bounds, visibility and look, and lets the widget be
 * exchanged while in use. Changes made during loading are not passed to ApplyLook one by one;
 * Loaded applies the look once and then takes the automatic height, if there is one.
 */
#include "WinControl.h"

#include "Form.h"
#include "FormInternals.h"
#include "reader/DescriptionValue.h"

#include <QWidget>
#include <memory>
#include <utility>

TWinControl::TWinControl(TComponent *AOwner) : TControl(AOwner)
{}

TWinControl::~TWinControl()
{
    delete widget;
}

// `value` must not be null, as it is used unchecked.
void TWinControl::SetWidget(QWidget *value)
{
    // The old widget lives until this method returns, because its stacking place, accessible name
    // and focus are still read below.
    const std::unique_ptr<QWidget> old(std::exchange(widget, value));
    if (Parent())
        widget->setParent(FormInternals::ClientWidget(*Parent()));
    widget->setGeometry(BoundsRect());
    if (old) {
        // Directly beneath the old widget, so the new one has its place once the old one goes.
        widget->stackUnder(old.get());
        widget->setAccessibleName(old->accessibleName());
    }
    // Comes after setParent, which hides a widget, and before setFocus, since a hidden widget
    // can't take the focus at once.
    widget->setVisible(Visible());
    if (!old)
        return;
    if (tabOrder >= 0 && Parent())
        FormInternals::TabOrderChanged(*Parent());
    if (old->hasFocus())
        widget->setFocus(Qt::OtherFocusReason);
}

void TWinControl::SetTabOrder(int value)
{
    if (tabOrder == value)
        return;
    tabOrder = value;
    if (Parent())
        FormInternals::TabOrderChanged(*Parent());
}

void TWinControl::SetAccessibleName(const QString &value)
{
    if (widget)
        widget->setAccessibleName(value);
}

bool TWinControl::ReadProperty(const QString &property, const DescriptionValue &value,
                               const ReadContext &context)
{
    if (property == QLatin1String("TabOrder")) {
        SetTabOrder(value.AsInteger());
        return true;
    }
    return TControl::ReadProperty(property, value, context);
}

void TWinControl::Loaded()
{
    loaded = true;
    ApplyLook();
    // A height of 0 leaves the bounds as they are.
    if (const int height = AutoHeight())
        SetBounds(Left(), Top(), Width(), height);
}

void TWinControl::BoundsChanged(const QRect &)
{
    if (widget)
        widget->setGeometry(BoundsRect());
}

void TWinControl::VisibilityChanged()
{
    if (widget)
        widget->setVisible(Visible());
}

void TWinControl::Changed(bool metricsChanged)
{
    if (!widget || Loading())
        return;
    ApplyLook();
    if (metricsChanged && loaded)
        if (const int height = AutoHeight())
            SetBounds(Left(), Top(), Width(), height);
}
