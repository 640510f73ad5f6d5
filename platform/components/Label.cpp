#include "Label.h"

#include "qt/ColorMapping.h"
#include "qt/FontMapping.h"
#include "qt/TextLine.h"
#include "reader/DescriptionValue.h"

#include <QPainter>

void TLabel::SetCaption(const QString &value)
{
    if (caption == value)
        return;
    caption = value;
    Changed(true);
}

bool TLabel::ReadProperty(const QString &property, const DescriptionValue &value,
                          const ReadContext &context)
{
    if (property == QLatin1String("Caption"))
        SetCaption(value.AsText());
    else if (property == QLatin1String("AutoSize"))
        autoSize = value.AsBoolean();
    else
        return TGraphicControl::ReadProperty(property, value, context);
    return true;
}

void TLabel::Loaded()
{
    loaded = true;
    AdjustSize();
}

void TLabel::Changed(bool metricsChanged)
{
    TGraphicControl::Changed(metricsChanged);
    if (metricsChanged && loaded)
        AdjustSize();
}

void TLabel::AdjustSize()
{
    if (!autoSize)
        return;
    const QSize size = TextLine(ToQFont(Font()), caption).Size();
    SetBounds(Left(), Top(), size.width(), size.height());
}

void TLabel::Paint(QPainter &painter) const
{
    painter.save();
    painter.setClipRect(BoundsRect());
    painter.fillRect(BoundsRect(), ToQColor(Color()));
    painter.setPen(ToQColor(Font().Color()));
    TextLine(ToQFont(Font()), caption).Draw(painter, BoundsRect().topLeft());
    painter.restore();
}
