/*
 * Turns the class name in a window description into a new component handed the given owner,
 * comparing names exactly, case included.
 */
#include "ComponentClasses.h"

#include "components/Button.h"
#include "components/Edit.h"
#include "components/Image.h"
#include "components/Label.h"
#include "components/Timer.h"

TComponent *CreateComponent(const QString &className, TComponent *owner)
{
    if (className == QLatin1String("TLabel"))
        return new TLabel(owner);
    if (className == QLatin1String("TEdit"))
        return new TEdit(owner);
    if (className == QLatin1String("TButton"))
        return new TButton(owner);
    if (className == QLatin1String("TImage"))
        return new TImage(owner);
    if (className == QLatin1String("TTimer"))
        return new TTimer(owner);
    // The error is left to the caller: ReadChild turns null into an EReadError naming the class.
    return nullptr;
}
