#pragma once

#include "Component.h"
#include "Font.h"
#include "values/Colors.h"

#include <QRect>

class TForm;

// A component with a place on its window's client area. Its window is its owner.
class TControl : public TComponent
{
public:
    explicit TControl(TComponent *AOwner);

    TForm *Parent() const { return parent; }

    int Left() const { return bounds.x(); }
    int Top() const { return bounds.y(); }
    int Width() const { return bounds.width(); }
    int Height() const { return bounds.height(); }
    QRect BoundsRect() const { return bounds; }
    void SetBounds(int left, int top, int width, int height);

    bool Visible() const { return visible; }
    void SetVisible(bool value);

    TFont &Font() { return font; }
    const TFont &Font() const { return font; }
    // The fill colour; follows the window's colour until one is set.
    TColor Color() const;
    void SetColor(TColor value);
    // A short description of the control; a picture box is named by it for screen readers.
    const QString &Hint() const { return hint; }
    void SetHint(const QString &value);

    bool ReadProperty(const QString &property, const DescriptionValue &value,
                      const ReadContext &context) override;

    // Multiplies position, size and font height by m / d.
    virtual void ScaleBy(int m, int d);

protected:
    virtual void BoundsChanged(const QRect &old) = 0;
    virtual void VisibilityChanged() = 0;
    // Something that changes the control's look; metricsChanged when it can change its size.
    virtual void Changed(bool metricsChanged) = 0;

private:
    TForm *parent;
    QRect bounds;
    bool visible = true;
    TFont font;
    TColor color = clBtnFace;
    bool parentColor = true;
    QString hint;
};

// Rounds m * value / d to the nearest integer, halves away from zero.
int MulDiv(int value, int m, int d);
