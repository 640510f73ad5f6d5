#pragma once

#include "ComponentLibrary.h"

// A form with the login window's fields and handlers, which do nothing, for the reader's
// fuzzer: the login window's description, with its class and pictures renamed, fills it.
class TFuzzForm : public TForm
{
public:
    explicit TFuzzForm(TComponent *Owner);

    TImage *Image1 = nullptr;
    TImage *Image2 = nullptr;
    TLabel *Label1 = nullptr;
    TLabel *Label2 = nullptr;
    TLabel *Label3 = nullptr;
    TLabel *Label4 = nullptr;
    TLabel *Label5 = nullptr;
    TEdit *Edit1 = nullptr;
    TEdit *Edit2 = nullptr;
    TEdit *Edit3 = nullptr;
    TButton *Button1 = nullptr;
    TButton *Button2 = nullptr;
    TTimer *Timer1 = nullptr;

    void FormCreate(TObject *) {}
    void Button1Click(TObject *) {}
    void Button2Click(TObject *) {}
    void Timer1Timer(TObject *) {}
};
