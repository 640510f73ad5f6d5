#pragma once

#include "qt/ScreenResolution.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

// The screen's resolution and the desktop that all screens span together.
// Tests put a screen of their own in its place.
class ScreenMetrics
{
public:
    virtual ~ScreenMetrics() = default;

    // The resolution that the user chose, Xft.dpi under X11; where none is set, the screen's
    // physical one if plausible.
    virtual int PixelsPerInch() const
    {
        return ChosenPixelsPerInch(PrimaryScreenResolutionFacts());
    }

    virtual QRect Desktop() const
    {
        QRect desktop;
        for (const QScreen *screen : QGuiApplication::screens())
            desktop |= screen->geometry();
        return desktop;
    }
};
