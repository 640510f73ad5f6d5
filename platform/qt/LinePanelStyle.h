#pragma once

#include <QProxyStyle>
#include <QRect>

// The application's style for one edit box, with its panel painted cheaply where a repaint
// lies inside the frame, as a caret blink or a new text does: there the panel is its base,
// and the frame, which Qt would draw again line by line, is left as it is. A caret hidden by
// its blink is one no wider than nothing, so that Qt's line edit, which draws its caret as wide
// as the style says, leaves it out.
class LinePanelStyle : public QProxyStyle
{
public:
    LinePanelStyle();
    // The rectangle the box repaints next, in its own coordinates.
    void SetRepainted(const QRect &rect) { repainted = rect; }
    void SetCaretShown(bool shown) { caretShown = shown; }

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

private:
    const bool plainInside;
    QRect repainted;
    bool caretShown = true;
};
