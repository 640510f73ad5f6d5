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

    virtual int PixelsPerInch() const
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        return screen ? qRound(screen->logicalDotsPerInch()) : 96;
    }

    virtual QRect Desktop() const
    {
        QRect desktop;
        for (const QScreen *screen : QGuiApplication::screens())
            desktop |= screen->geometry();
        return desktop;
    }
};
