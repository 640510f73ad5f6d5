#pragma once

#include "WinControl.h"

class ButtonWidget;

// A push button: pressed by a click, or by Space or Enter while it has the
// focus. It is never a window's default or cancel button.
class TButton : public TWinControl
{
public:
    explicit TButton(TComponent *AOwner);

    const QString &Caption() const { return caption; }
    void SetCaption(const QString &value);
    TNotifyEvent OnClick;
    // Calls OnClick under the application's guard.
    void Click();

    bool ReadProperty(const QString &property, const DescriptionValue &value,
                      const ReadContext &context) override;

protected:
    void ApplyLook() override;

private:
    ButtonWidget *button;
    QString caption;
};
