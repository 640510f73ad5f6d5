#pragma once

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

// The screen's resolution and the desktop that all screens span together.
// Tests put a screen of their own in its place.
class ScreenMetrics
{
public:
    virtual ~ScreenMetrics() = default;

    // The X server's Xft.dpi, which Qt gives as the logical resolution; where none is set,
    // Qt says 96, and the screen's physical resolution stands in.
    virtual int PixelsPerInch() const
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        if (!screen)
            return 96;
        const int logical = qRound(screen->logicalDotsPerInch());
        return logical != 96 ? logical : qRound(screen->physicalDotsPerInch());
    }

    virtual QRect Desktop() const
    {
        QRect desktop;
        for (const QScreen *screen : QGuiApplication::screens())
            desktop |= screen->geometry();
        return desktop;
    }
};
