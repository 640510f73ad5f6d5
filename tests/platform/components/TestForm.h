#pragma once

#include "ComponentLibrary.h"

// A form whose class publishes one field of each kind of component and a few
// handlers, for reading descriptions in tests.
class TTestForm : public TForm
{
public:
    explicit TTestForm(TComponent *Owner);

    TLabel *Label1 = nullptr;
    TLabel *Label2 = nullptr;
    TImage *Image1 = nullptr;
    TImage *Image2 = nullptr;
    TEdit *Edit1 = nullptr;
    TEdit *Edit2 = nullptr;
    TButton *Button1 = nullptr;
    TTimer *Timer1 = nullptr;

    void FormCreate(TObject *Sender);
    void Button1Click(TObject *Sender);
    void Timer1Timer(TObject *Sender);

    std::function<void()> onCreate;
    std::function<void()> onClick;
    std::function<void()> onTimer;
};
