#include "TextColour.h"

#include "Screen.h"

namespace {

// Well below what the smallest of the texts tested shows in its colour, well above what a
// stray pixel or two of another part of the window could add.
constexpr int MinimumPixels = 100;

} // namespace

bool ShowsTextIn(const Screen &shot, const QRect &area, const QColor &colour, const QColor &other)
{
    return shot.Count(colour, area) >= MinimumPixels && shot.Count(other, area) == 0;
}
