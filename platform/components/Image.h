#pragma once

#include "GraphicControl.h"
#include "Picture.h"

// A picture box: the picture at its natural size from the box's top-left corner,
// clipped to the box; no stretching, centring or transparency.
class TImage : public TGraphicControl
{
public:
    explicit TImage(TComponent *AOwner);

    TPicture &Picture() { return picture; }
    const TPicture &Picture() const { return picture; }

    bool ReadProperty(const QString &property, const DescriptionValue &value,
                      const ReadContext &context) override;
    void Paint(QPainter &painter) const override;
    // Named by its hint; its rectangle is where its picture shows.
    AccessibleItem Describe() const override;

private:
    TPicture picture;
};
