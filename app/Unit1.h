#pragma once

#include "ComponentLibrary.h"

// The login window.
class TForm1 : public TForm
{
public:
    TImage *Image2;
    TLabel *Label1;
    TImage *Image1;
    TLabel *Label2;
    TLabel *Label3;
    TLabel *Label4;
    TLabel *Label5;
    TEdit *Edit1;
    TButton *Button1;
    TEdit *Edit2;
    TButton *Button2;
    TEdit *Edit3;
    TTimer *Timer1;

    void Timer1Timer(TObject *Sender);
    void FormCreate(TObject *Sender);
    void Button1Click(TObject *Sender);
    void Button2Click(TObject *Sender);

    explicit TForm1(TComponent *Owner);
};

extern TForm1 *Form1;
