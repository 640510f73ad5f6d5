/*
 * Button1Click tests Edit1's text and on a match hides this window and shows Form2, while
 * Timer1Timer rewrites the clock boxes and recolours two labels.
 */
#pragma once

#include "ComponentLibrary.h"

// The login window.
class TForm1 : public TForm
{
public:
    // The constructor publishes each field and handler under its name as a string, so renames must
    // be repeated there.
    TImage *Image2 = nullptr;
    TLabel *Label1 = nullptr;
    TImage *Image1 = nullptr;
    TLabel *Label2 = nullptr;
    TLabel *Label3 = nullptr;
    TLabel *Label4 = nullptr;
    TLabel *Label5 = nullptr;
    TEdit *Edit1 = nullptr;
    TButton *Button1 = nullptr;
    TEdit *Edit2 = nullptr;
    TButton *Button2 = nullptr;
    TEdit *Edit3 = nullptr;
    TTimer *Timer1 = nullptr;

    void Timer1Timer(TObject *Sender);
    void FormCreate(TObject *Sender);
    void Button1Click(TObject *Sender);
    void Button2Click(TObject *Sender);

    explicit TForm1(TComponent *Owner);
};

extern TForm1 *Form1;
