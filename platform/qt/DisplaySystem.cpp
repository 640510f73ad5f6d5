#include "DisplaySystem.h"

#include "PlainDisplaySystem.h"
#include "x11/X11.h"
#include "x11/X11DisplaySystem.h"

const DisplaySystem &CurrentDisplaySystem()
{
    // Both hold no state; which one answers is asked afresh, as Qt's connection is made only
    // once its application is built.
    static const X11DisplaySystem x11;
    static const PlainDisplaySystem plain;
    if (X11Connection())
        return x11;
    return plain;
}
