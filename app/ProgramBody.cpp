/*
 * Creates Form1 before Form2; an Exception escaping any start-up step or the message loop returns
 * ReportFatal's code, skipping Shutdown.
 */
#include "ProgramBody.h"

#include "Unit1.h"
#include "Unit2.h"

int RunProgramBody()
{
    try {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->CreateForm(Form2);
        Application->Run();
    } catch (const Exception &failure) {
        return Application->ReportFatal(failure);
    }
    return Application->Shutdown();
}
