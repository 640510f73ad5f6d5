#include "Bevel.h"

#include "ColorMapping.h"

#include <QPainter>
#include <optional>

namespace {

// One ring of edges: the top and left lines in one colour, the bottom and right in the
// other; none where a colour is not given.
void PaintEdges(QPainter &painter, const QRect &r, std::optional<TColor> topLeft,
                TColor bottomRight)
{
    if (topLeft) {
        painter.setPen(ToQColor(*topLeft));
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
    }
    painter.setPen(ToQColor(bottomRight));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

} // namespace

void PaintBevel(QPainter &painter, const QRect &rect, Bevel bevel)
{
    painter.fillRect(rect, ToQColor(clBtnFace));
    const QRect inner = rect.adjusted(1, 1, -1, -1);
    switch (bevel) {
    case Bevel::WindowFrame:
        PaintEdges(painter, rect, clBtnFace, cl3DDkShadow);
        PaintEdges(painter, inner, clBtnHighlight, clBtnShadow);
        break;
    case Bevel::RaisedButton:
        PaintEdges(painter, rect, clBtnHighlight, cl3DDkShadow);
        PaintEdges(painter, inner, std::nullopt, clBtnShadow);
        break;
    case Bevel::SunkenButton:
        PaintEdges(painter, rect, cl3DDkShadow, clBtnHighlight);
        break;
    }
}
