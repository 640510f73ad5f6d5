#pragma once

#include "Forms.h"

// The content window.
class TForm2 : public TForm
{
public:
    explicit TForm2(TComponent *Owner);
};

extern TForm2 *Form2;
