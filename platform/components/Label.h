#pragma once

#include "GraphicControl.h"
#include "qt/TextLinePictures.h"

#include <memory>

class TextLine;
class TWinControl;

// A line of text. It sizes itself to its text in its font, keeping its left and
// top edges, and fills its rectangle with its colour before drawing the text.
// The windowed control that it describes, its FocusControl, bears its caption as
// the name that screen readers speak.
class TLabel : public TGraphicControl
{
public:
    explicit TLabel(TComponent *AOwner);
    ~TLabel() override;

    const QString &Caption() const { return caption; }
    void SetCaption(const QString &value);
    TWinControl *FocusControl() const { return focusControl; }
    void SetFocusControl(TWinControl *value);

    bool ReadProperty(const QString &property, const DescriptionValue &value,
                      const ReadContext &context) override;
    void Loaded() override;
    void Paint(QPainter &painter) const override;
    AccessibleItem Describe() const override;

protected:
    void Changed(bool metricsChanged) override;
    void Notification(TComponent *component, TOperation operation) override;

private:
    void AdjustSize();
    void NameFocusControl() const;
    // The caption laid out in the font, kept until either changes: a change of colour alone
    // repaints with it, and with its pictures.
    const TextLine &Line() const;

    QString caption;
    mutable std::unique_ptr<TextLine> line;
    mutable TextLinePictures pictures;
    TWinControl *focusControl = nullptr;
    bool autoSize = true;
    bool loaded = false;
};
