#include "FuzzForm.h"

TFuzzForm::TFuzzForm(TComponent *Owner) : TForm(Owner)
{
    Publish("Image1", Image1);
    Publish("Image2", Image2);
    Publish("Label1", Label1);
    Publish("Label2", Label2);
    Publish("Label3", Label3);
    Publish("Label4", Label4);
    Publish("Label5", Label5);
    Publish("Edit1", Edit1);
    Publish("Edit2", Edit2);
    Publish("Edit3", Edit3);
    Publish("Button1", Button1);
    Publish("Button2", Button2);
    Publish("Timer1", Timer1);
    Publish("FormCreate", &TFuzzForm::FormCreate);
    Publish("Button1Click", &TFuzzForm::Button1Click);
    Publish("Button2Click", &TFuzzForm::Button2Click);
    Publish("Timer1Timer", &TFuzzForm::Timer1Timer);
}
