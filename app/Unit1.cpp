#include "Unit1.h"

#include "ClockTexts.h"
#include "PasswordCheck.h"
#include "Unit2.h"

TForm1 *Form1 = nullptr;

TForm1::TForm1(TComponent *Owner) : TForm(Owner)
{
    Publish("Image2", Image2);
    Publish("Label1", Label1);
    Publish("Image1", Image1);
    Publish("Label2", Label2);
    Publish("Label3", Label3);
    Publish("Label4", Label4);
    Publish("Label5", Label5);
    Publish("Edit1", Edit1);
    Publish("Button1", Button1);
    Publish("Edit2", Edit2);
    Publish("Button2", Button2);
    Publish("Edit3", Edit3);
    Publish("Timer1", Timer1);
    Publish("Timer1Timer", &TForm1::Timer1Timer);
    Publish("FormCreate", &TForm1::FormCreate);
    Publish("Button1Click", &TForm1::Button1Click);
    Publish("Button2Click", &TForm1::Button2Click);
}

void TForm1::Timer1Timer(TObject *)
{
    Edit2->SetText(TimeText());
    Label1->Font().SetColor(Even(TickDigit(Edit2->Text())) ? clBlue : clWhite);
    Edit3->SetText(DateText());
    Edit2->SetText(TimeText());
    Label2->Font().SetColor(Even(TickDigit(Edit2->Text())) ? clBlue : clWhite);
}

// Cut the window, title bar and border included, to the ellipse of its outer size.
void TForm1::FormCreate(TObject *)
{
    SetWindowRgn(Handle(), CreateEllipticRgn(0, 0, Width(), Height()), true);
}

// The text is tested twice, once to hide the login window and once to choose between the
// message and the content window. The check is this click's own: it reads the setting at the
// first test and gives the second one the same answer, so that a settings file replaced in
// between can't make them disagree.
void TForm1::Button1Click(TObject *)
{
    const PasswordCheck check(SettingsLocation::Default(), Application->Verifier());
    if (check.Matches(Edit1->Text()))
        Form1->SetVisible(false);
    if (!check.Matches(Edit1->Text()))
        ShowMessage(QStringLiteral("كلمة المرور خاطئة يرجى إعادة المحاولة"));
    else
        Form2->Show();
}

void TForm1::Button2Click(TObject *)
{
    Close();
}
