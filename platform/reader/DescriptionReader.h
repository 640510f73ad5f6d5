#pragma once

#include <QString>

class TForm;

// Reads a form's window description, the resource named after its class in
// capitals (":/forms/TFORM1.form" for TForm1): creates its components in the
// order of the text, each into the form's published field of its name, gives each
// property its value as it is read (so an event binding, and a timer with it, takes
// effect at once), then calls Loaded. Any failure raises EReadError, a component
// without a field and a field left without a component among them.
void ReadDescription(TForm &form);
void ReadDescription(TForm &form, const QString &text);

// Where a form class's description is found among the program's resources.
QString DescriptionResource(const QString &className);
