/*
 * Timer1Timer writes the clock into Edit2 and reads its digit back from there to set label colours
 * and picture visibility.
 */
#pragma once

#include "ComponentLibrary.h"

// The content window.
class TForm2 : public TForm
{
public:
    TImage *Image1 = nullptr;
    TLabel *Label4 = nullptr;
    TEdit *Edit2 = nullptr;
    TEdit *Edit3 = nullptr;
    TLabel *Label5 = nullptr;
    TTimer *Timer1 = nullptr;
    TLabel *Label1 = nullptr;
    TLabel *Label2 = nullptr;
    TLabel *Label3 = nullptr;
    TImage *Image2 = nullptr;

    void Timer1Timer(TObject *Sender);

    explicit TForm2(TComponent *Owner);
};

// Starts null; RunProgramBody passes it to CreateForm after Form1, and the login window's
// Button1Click shows it.
extern TForm2 *Form2;
