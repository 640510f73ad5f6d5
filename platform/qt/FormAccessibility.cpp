#include "FormAccessibility.h"

#include "FormSurface.h"
#include "FormSurfaceAccessible.h"
#include "FormWindow.h"
#include "MaskedEditAccessible.h"
#include "MaskedEditWidget.h"

#include <QAccessibleWidget>

namespace {

// Qt asks this for every object's interface; null leaves the object to Qt's own.
QAccessibleInterface *FormInterface(const QString &, QObject *object)
{
    if (auto *surface = dynamic_cast<FormSurface *>(object))
        return new FormSurfaceAccessible(surface);
    // Qt's own would answer for the line edit underneath, whose editable text any other
    // program could write.
    if (auto *masked = dynamic_cast<MaskedEditWidget *>(object))
        return new MaskedEditAccessible(masked);
    // A plain top-level widget would be a mere "client".
    if (auto *window = dynamic_cast<FormWindow *>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

} // namespace

void InstallFormAccessibility()
{
    // Qt keeps a factory only once.
    QAccessible::installFactory(FormInterface);
}
