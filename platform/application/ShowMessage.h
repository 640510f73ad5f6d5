#pragma once

#include <QString>

// The simple message dialog: the text, one OK button, no icon, centred on the
// screen and captioned with the application's title. Returns once it is closed.
void ShowMessage(const QString &text);
