/*
 * Loads a picture from the form description's resources, paints it unscaled and reports to screen
 * readers the part that shows.
 */
#include "Image.h"

#include "reader/DescriptionValue.h"
#include "reader/ReadContext.h"

#include <QPainter>

TImage::TImage(TComponent *AOwner) : TGraphicControl(AOwner)
{
    SetBounds(0, 0, 105, 105);
}

bool TImage::ReadProperty(const QString &property, const DescriptionValue &value,
                          const ReadContext &context)
{
    if (property != QLatin1String("Picture"))
        return TGraphicControl::ReadProperty(property, value, context);
    const QString file = value.AsText();
    // Unreadable bytes raise here, before Changed, and leave the former picture in place.
    picture.LoadFromBytes(context.Resource(file), file);
    Changed(false);
    return true;
}

AccessibleItem TImage::Describe() const
{
    // A 200 by 50 picture in the default 105 by 105 box gives 105 by 50.
    const QRect shown = BoundsRect() & QRect(BoundsRect().topLeft(), picture.Size());
    return {AccessibleItem::Role::Picture, Hint(), shown, Visible()};
}

void TImage::Paint(QPainter &painter) const
{
    if (picture.Empty())
        return;
    // Saved and restored so that the clip doesn't outlast this control.
    painter.save();
    painter.setClipRect(BoundsRect());
    painter.drawImage(BoundsRect().topLeft(), picture.Image());
    painter.restore();
}
