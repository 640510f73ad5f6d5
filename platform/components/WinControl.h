#pragma once

#include "Control.h"

class QWidget;

// A control with a system window of its own (a Qt widget on its window's client
// area), above every graphic control; it takes the focus in tab order.
class TWinControl : public TControl
{
public:
    explicit TWinControl(TComponent *AOwner);
    ~TWinControl() override;

    int TabOrder() const { return tabOrder; }
    void SetTabOrder(int value);
    QWidget *Widget() const { return widget; }
    bool Focused() const;
    // What a screen reader calls the control: the caption of the label that describes it.
    void SetAccessibleName(const QString &value);

    bool ReadProperty(const QString &property, const DescriptionValue &value,
                      const ReadContext &context) override;
    void Loaded() override;

protected:
    // Each kind of control gives its widget from its constructor. A widget given later takes
    // the place of the one before, which goes: its place on the window and in tab order, its
    // accessible name and the focus.
    void SetWidget(QWidget *value);
    // Brings the widget's font and colours in line with the control's.
    virtual void ApplyLook() = 0;
    // The height the control takes by itself when it is loaded, or 0 to keep its own.
    virtual int AutoHeight() const { return 0; }

    void BoundsChanged(const QRect &old) override;
    void VisibilityChanged() override;
    void Changed(bool metricsChanged) override;

private:
    QWidget *widget = nullptr;
    int tabOrder = -1;
    bool loaded = false;
};
