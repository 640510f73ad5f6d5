#include "DesignedLine.h"

#include "FontMapping.h"
#include "StandInLine.h"

#include <QFontMetrics>
#include <QStringList>
#include <array>
#include <optional>

namespace {

struct KnownLine
{
    const char *face;
    int pixelHeight;
    int line;
};

// The design faces' lines at the heights the windows use them at, as the windows were laid
// out: each edit box is its line and 8 pixels high.
std::optional<int> KnownLineHeight(const TFont &font)
{
    static constexpr std::array<KnownLine, 3> lines{{
        {"Narkisim", 19, 19},
        {"Narkisim", 32, 32},
        {"MS Sans Serif", 32, 37},
    }};
    for (const KnownLine &known : lines)
        if (-font.Height() == known.pixelHeight &&
            font.Name().compare(QLatin1String(known.face), Qt::CaseInsensitive) == 0)
            return known.line;
    return std::nullopt;
}

// Where the stand-in's line can be computed, the sizes that FaceWithinLine passes over are
// not loaded. A face named with another behind it is not installed: Qt measures the other.
int LineAtItsSize(const QFont &face)
{
    if (face.families().size() == 1)
        if (const auto computed = StandInLine(face.families().constFirst(), face.pixelSize()))
            return *computed;
    return QFontMetrics(face).height();
}

} // namespace

int DesignedLineHeight(const TFont &font)
{
    if (const auto known = KnownLineHeight(font))
        return *known;
    return QFontMetrics(ToQFont(font)).height();
}

QFont FaceWithinLine(const TFont &font)
{
    QFont face = ToQFont(font);
    const int room = DesignedLineHeight(font) + 4;
    while (face.pixelSize() > 1 && LineAtItsSize(face) > room)
        face.setPixelSize(face.pixelSize() - 1);
    return face;
}
