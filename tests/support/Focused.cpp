/*
 * Reports false for a control that has no widget yet.
 */
#include "Focused.h"

#include "components/WinControl.h"

#include <QWidget>

bool Focused(const TWinControl &control)
{
    return control.Widget() && control.Widget()->hasFocus();
}
