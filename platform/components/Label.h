#pragma once

#include "GraphicControl.h"

// A line of text. It sizes itself to its text in its font, keeping its left and
// top edges, and fills its rectangle with its colour before drawing the text.
class TLabel : public TGraphicControl
{
public:
    using TGraphicControl::TGraphicControl;

    const QString &Caption() const { return caption; }
    void SetCaption(const QString &value);

    bool ReadProperty(const QString &property, const DescriptionValue &value,
                      const ReadContext &context) override;
    void Loaded() override;
    void Paint(QPainter &painter) const override;

protected:
    void Changed(bool metricsChanged) override;

private:
    void AdjustSize();

    QString caption;
    bool autoSize = true;
    bool loaded = false;
};
