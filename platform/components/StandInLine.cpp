#include "StandInLine.h"

#include <array>

namespace {

struct VerticalMetrics
{
    const char *family;
    int unitsPerEm;
    int ascent; // the OS/2 table's Windows ascent and descent, which FreeType scales
    int descent;
};

// The same in every style of each face.
constexpr std::array<VerticalMetrics, 3> Faces{{
    {"Liberation Sans Narrow", 2048, 1888, 431},
    {"Liberation Sans", 2048, 1854, 434},
    {"Liberation Serif", 2048, 1825, 443},
}};

// A metric in whole pixels as Qt rounds it: scaled to 1/64 pixel by FreeType, then rounded
// to the nearest pixel.
int Pixels(int units, int unitsPerEm, int pixelSize)
{
    const long long sixtyFourths = (2LL * units * pixelSize * 64 + unitsPerEm) / (2LL * unitsPerEm);
    return static_cast<int>((sixtyFourths + 32) / 64);
}

} // namespace

std::optional<int> StandInLine(const QString &family, int pixelSize)
{
    for (const VerticalMetrics &face : Faces)
        if (family.compare(QLatin1String(face.family), Qt::CaseInsensitive) == 0)
            return Pixels(face.ascent, face.unitsPerEm, pixelSize) +
                   Pixels(face.descent, face.unitsPerEm, pixelSize);
    return std::nullopt;
}
