/*
 * Forwards to private members of TForm, which it reaches as a friend; it keeps no state and adds
 * no checks, so results and rules are the form's own.
 */
#include "FormInternals.h"

#include "Form.h"

TNotifyEvent FormInternals::PublishedHandler(const TForm &form, const QString &name)
{
    return form.PublishedHandler(name);
}

bool FormInternals::PublishesField(const TForm &form, const QString &name)
{
    return form.PublishesField(name);
}

// A const form is enough, though a field is written: the stored binding holds a reference to it.
bool FormInternals::BindField(const TForm &form, const QString &name, TComponent *component)
{
    return form.BindField(name, component);
}

QString FormInternals::UnfilledField(const TForm &form)
{
    return form.UnfilledField();
}

QWidget *FormInternals::ClientWidget(const TForm &form)
{
    return form.ClientWidget();
}

void FormInternals::InvalidateClientArea(const TForm &form, const QRect &area)
{
    form.InvalidateClientArea(area);
}

void FormInternals::ExtentChanged(const TForm &form)
{
    form.ExtentChanged();
}

void FormInternals::TabOrderChanged(const TForm &form)
{
    form.TabOrderChanged();
}

void FormInternals::AccessibleItemsChanged(const TForm &form)
{
    form.AccessibleItemsChanged();
}
