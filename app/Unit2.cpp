#include "Unit2.h"

#include "ClockTexts.h"

TForm2 *Form2 = nullptr;

TForm2::TForm2(TComponent *Owner) : TForm(Owner)
{
    Publish("Image1", Image1);
    Publish("Label4", Label4);
    Publish("Edit2", Edit2);
    Publish("Edit3", Edit3);
    Publish("Label5", Label5);
    Publish("Timer1", Timer1);
    Publish("Label1", Label1);
    Publish("Label2", Label2);
    Publish("Label3", Label3);
    Publish("Image2", Image2);
    Publish("Timer1Timer", &TForm2::Timer1Timer);
}

// The credit labels' colours follow the tick digit's parity; the credits
// picture shows through when the digit is 0 or 9.
void TForm2::Timer1Timer(TObject *)
{
    Edit2->SetText(TimeText());
    Label1->Font().SetColor(Even(TickDigit(Edit2->Text())) ? clBlue : clYellow);
    Edit3->SetText(DateText());
    Edit2->SetText(TimeText());
    Label2->Font().SetColor(Even(TickDigit(Edit2->Text())) ? clBlue : clYellow);
    Label3->Font().SetColor(Even(TickDigit(Edit2->Text())) ? clLime : clRed);
    if (DivisibleBy9(TickDigit(Edit2->Text())))
        Image2->SetVisible(false);
    else
        Image2->SetVisible(true);
    // Image2 again, not Image1: once shown, the credits picture stays visible for good,
    // covered by the large picture, which alone comes and goes.
    if (DivisibleBy9(TickDigit(Edit2->Text())))
        Image1->SetVisible(true);
    else
        Image2->SetVisible(true);
}
