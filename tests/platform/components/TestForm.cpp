#include "TestForm.h"

TTestForm::TTestForm(TComponent *Owner) : TForm(Owner)
{
    Publish("Label1", Label1);
    Publish("Label2", Label2);
    Publish("Image1", Image1);
    Publish("Image2", Image2);
    Publish("Edit1", Edit1);
    Publish("Edit2", Edit2);
    Publish("Button1", Button1);
    Publish("Timer1", Timer1);
    Publish("FormCreate", &TTestForm::FormCreate);
    Publish("Button1Click", &TTestForm::Button1Click);
    Publish("Timer1Timer", &TTestForm::Timer1Timer);
}

void TTestForm::FormCreate(TObject *)
{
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
