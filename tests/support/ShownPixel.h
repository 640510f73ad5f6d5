#pragma once

#include <QColor>
#include <QPoint>

class TForm;

// The colour that a form's client area shows at a point, child widgets
// included; the form is shown first when it is hidden.
QColor ShownPixel(TForm &form, const QPoint &clientPoint);
