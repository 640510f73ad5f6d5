#pragma once

#include "ComponentLibrary.h"

#include <QStringList>
#include <functional>

// A form whose class has fields for a few components of each kind and publishes a few
// handlers, for reading descriptions in tests. It publishes the fields named, so that a
// description holds just those components; by default the ones its own description has.
class TTestForm : public TForm
{
public:
    explicit TTestForm(TComponent *Owner,
                       const QStringList &published = {"Image1", "Label1", "Edit1", "Button1",
                                                       "Edit2", "Timer1"});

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
