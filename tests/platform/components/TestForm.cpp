/*
 * Builds a form that publishes just the component fields a test asks for, but all three handlers,
 * each passing its event on to a function the test may set.
 */
#include "TestForm.h"

TTestForm::TTestForm(TComponent *Owner, const QStringList &published) : TForm(Owner)
{
    // Takes the field by reference, so that Publish gets the form's own pointer, not a copy.
    const auto publish = [&](const QString &name, auto *&field) {
        if (published.contains(name))
            Publish(name, field);
    };
    publish("Label1", Label1);
    publish("Label2", Label2);
    publish("Image1", Image1);
    publish("Image2", Image2);
    publish("Edit1", Edit1);
    publish("Edit2", Edit2);
    publish("Button1", Button1);
    publish("Timer1", Timer1);
    Publish("FormCreate", &TTestForm::FormCreate);
    Publish("Button1Click", &TTestForm::Button1Click);
    Publish("Timer1Timer", &TTestForm::Timer1Timer);
}

void TTestForm::FormCreate(TObject *)
{
    // Calling an empty std::function would throw.
    if (onCreate)
        onCreate();
}

void TTestForm::Button1Click(TObject *)
{
    if (onClick)
        onClick();
}

void TTestForm::Timer1Timer(TObject *)
{
    if (onTimer)
        onTimer();
}
