#pragma once

#include <QByteArray>
#include <QSize>
#include <QSizeF>
#include <optional>

// What the screen's resolution is chosen from: the resolution that the user set, where one
// is, and the screen's size in pixels and in millimetres as the display server reports it.
struct ScreenResolutionFacts
{
    std::optional<int> chosen;
    QSize pixels;
    QSizeF millimetres;
};

// The Xft.dpi that an X resource database sets, rounded; none where it sets none, or no
// positive number.
std::optional<int> XftDpi(const QByteArray &resources);
// The resolution that the user chose, where one is set; else the screen's physical one where
// it is plausible for a screen, 72 to 400 dpi, and otherwise the usual 96.
int ChosenPixelsPerInch(const ScreenResolutionFacts &facts);
// The primary screen's facts, the resolution chosen as the display system tells it: under X11
// the Xft.dpi of the server's resources, elsewhere the logical resolution that Qt was given,
// where it is not its own default of 96.
ScreenResolutionFacts PrimaryScreenResolutionFacts();
