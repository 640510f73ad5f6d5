/*
 * Grabs the client widget once the form is exposed; if that wait fails, the result is an invalid
 * colour.
 */
#include "ShownPixel.h"

#include "components/Form.h"
#include "qt/FormWindow.h"

#include <QTest>

QColor ShownPixel(TForm &form, const QPoint &clientPoint)
{
    if (!form.Visible()) {
        form.Show();
        if (!QTest::qWaitForWindowExposed(form.Handle()))
            return {};
    }
    return form.Handle()->ClientWidget()->grab().toImage().pixelColor(clientPoint);
}
