#pragma once

#include "ComponentLibrary.h"

// The content window.
class TForm2 : public TForm
{
public:
    TImage *Image1;
    TLabel *Label4;
    TEdit *Edit2;
    TEdit *Edit3;
    TLabel *Label5;
    TTimer *Timer1;
    TLabel *Label1;
    TLabel *Label2;
    TLabel *Label3;
    TImage *Image2;

    void Timer1Timer(TObject *Sender);

    explicit TForm2(TComponent *Owner);
};

extern TForm2 *Form2;
