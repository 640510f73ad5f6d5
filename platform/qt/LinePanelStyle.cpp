#include "LinePanelStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionFrame>

// A proxy of a style of the application's kind of its own: one made without a base would
// stand for the desktop's style, and one given the application's style would take it over.
LinePanelStyle::LinePanelStyle()
    : QProxyStyle(QApplication::style()->name()),
      // The program's style, Windows, draws the frame within the line width and fills what it
      // holds with the base; others draw inside it too.
      plainInside(baseStyle()->name().compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0)
{}

void LinePanelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                   QPainter *painter, const QWidget *widget) const
{
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    if (element == PE_PanelLineEdit && frame && frame->lineWidth > 0 && plainInside) {
        const int line = frame->lineWidth;
        if (frame->rect.adjusted(line, line, -line, -line).contains(repainted)) {
            painter->fillRect(repainted, frame->palette.brush(QPalette::Base));
            return;
        }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

int LinePanelStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                                const QWidget *widget) const
{
    if (metric == PM_TextCursorWidth && !caretShown)
        return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
}
