#include "ScreenResolution.h"

#include "DisplaySystem.h"

#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <cmath>

namespace {

constexpr int UsualPixelsPerInch = 96;
// A size reported that gives a resolution beyond these is no measurement: Xwayland under
// Weston reports a millimetre a pixel, 25 dpi.
constexpr int FewestPlausible = 72;
constexpr int MostPlausible = 400;
constexpr double MillimetresPerInch = 25.4;

std::optional<int> Physical(const QSize &pixels, const QSizeF &millimetres)
{
    if (pixels.isEmpty() || millimetres.width() <= 0 || millimetres.height() <= 0)
        return std::nullopt;
    // Qt's physical resolution: the mean of the two directions'.
    const double across = pixels.width() * MillimetresPerInch / millimetres.width();
    const double down = pixels.height() * MillimetresPerInch / millimetres.height();
    return int(std::lround((across + down) / 2));
}

} // namespace

std::optional<int> XftDpi(const QByteArray &resources)
{
    std::optional<int> found;
    // xrdb writes a line a resource, "name:\tvalue"; the last one of a name counts.
    for (const QByteArray &line : resources.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0 || line.left(colon).trimmed() != "Xft.dpi")
            continue;
        bool ok = false;
        const double value = line.mid(colon + 1).trimmed().toDouble(&ok);
        found = ok && value >= 0.5 ? std::optional<int>(int(std::lround(value))) : std::nullopt;
    }
    return found;
}

int ChosenPixelsPerInch(const ScreenResolutionFacts &facts)
{
    if (facts.chosen)
        return *facts.chosen;
    const std::optional<int> physical = Physical(facts.pixels, facts.millimetres);
    return physical && *physical >= FewestPlausible && *physical <= MostPlausible
               ? *physical
               : UsualPixelsPerInch;
}

ScreenResolutionFacts PrimaryScreenResolutionFacts()
{
    ScreenResolutionFacts facts;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return facts;
    facts.pixels = screen->geometry().size();
    facts.millimetres = screen->physicalSize();
    facts.chosen = CurrentDisplaySystem().ChosenResolution(*screen);
    return facts;
}
