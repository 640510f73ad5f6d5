/*
 * Hands a text to the application object, which must already exist.
 */
#include "ShowMessage.h"

#include "Application.h"

void ShowMessage(const QString &text)
{
    Application->MessageBox(text);
}
