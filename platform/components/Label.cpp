#include "Label.h"

#include "qt/ColorMapping.h"
#include "qt/FontMapping.h"
#include "qt/TextLine.h"
#include "reader/DescriptionValue.h"

#include <QPainter>

TLabel::TLabel(TComponent *AOwner) : TGraphicControl(AOwner)
{}

TLabel::~TLabel() = default;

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
    if (metricsChanged)
        line.reset();
    TGraphicControl::Changed(metricsChanged);
    if (metricsChanged && loaded)
        AdjustSize();
}

void TLabel::AdjustSize()
{
    if (!autoSize)
        return;
    const QSize size = Line().Size();
    SetBounds(Left(), Top(), size.width(), size.height());
}

void TLabel::Paint(QPainter &painter) const
{
    painter.save();
    painter.setClipRect(BoundsRect());
    painter.fillRect(BoundsRect(), ToQColor(Color()));
    painter.setPen(ToQColor(Font().Color()));
    Line().Draw(painter, BoundsRect().topLeft());
    painter.restore();
}

const TextLine &TLabel::Line() const
{
    if (!line)
        line = std::make_unique<TextLine>(ToQFont(Font()), caption);
    return *line;
}
