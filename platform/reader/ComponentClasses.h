#pragma once

#include <QString>

class TComponent;

// A new component of the class that a window description names, or null for a
// class that the platform doesn't have.
TComponent *CreateComponent(const QString &className, TComponent *owner);
