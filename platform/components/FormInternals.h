#pragma once

#include "Component.h"

#include <QString>

class QRect;
class QWidget;
class TForm;

// The plumbing of a form that the description reader and the components use: kept off
// TForm's own surface, which is what a form class uses.
class FormInternals
{
public:
    // The event handler or component field that the form's class publishes under a name.
    static TNotifyEvent PublishedHandler(const TForm &form, const QString &name);
    static bool PublishesField(const TForm &form, const QString &name);
    // Fills the field published under name; false when there is none, or when the
    // component is of another class.
    static bool BindField(const TForm &form, const QString &name, TComponent *component);
    // The first published field, by name, that no component has filled; empty when none.
    static QString UnfilledField(const TForm &form);

    // Where the components' widgets go, and what they tell the window.
    static QWidget *ClientWidget(const TForm &form);
    static void InvalidateClientArea(const TForm &form, const QRect &area);
    static void ExtentChanged(const TForm &form);
    static void TabOrderChanged(const TForm &form);
    static void AccessibleItemsChanged(const TForm &form);
};
