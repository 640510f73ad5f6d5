#include "FontMapping.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <array>
#include <utility>

namespace {

// Metric-compatible faces from Debian's font packages, so that texts keep close
// to the widths and line heights they were designed for.
QString StandIn(const QString &face)
{
    static constexpr std::array<std::pair<const char *, const char *>, 4> faces{{
        {"MS Sans Serif", "Liberation Sans"},
        {"Microsoft Sans Serif", "Liberation Sans"},
        {"MS Serif", "Liberation Serif"},
        {"Narkisim", "Liberation Sans Narrow"},
    }};
    for (const auto &[design, installed] : faces)
        if (face.compare(QLatin1String(design), Qt::CaseInsensitive) == 0)
            return QLatin1String(installed);
    return face;
}

// A positive height is the whole character cell; the em size is what Qt wants.
int PixelSize(const TFont &font, const QString &family)
{
    if (font.Height() < 0)
        return -font.Height();
    if (font.Height() == 0)
        return 13;
    QFont probe(family);
    probe.setPixelSize(100);
    const QFontMetrics metrics(probe);
    return qMax(1, font.Height() * 100 / qMax(1, metrics.height()));
}

} // namespace

QFont ToQFont(const TFont &font)
{
    const QString family = StandIn(font.Name());
    QFont result;
    // Liberation Sans stands in for a face that is not installed. Named beside one that is,
    // it would make Qt gather every font's fallback list when the font is first used.
    if (!QFontDatabase::writingSystems(family).isEmpty())
        result.setFamilies(QStringList{family});
    else
        result.setFamilies(QStringList{family, QStringLiteral("Liberation Sans")});
    result.setPixelSize(PixelSize(font, family));
    result.setBold(font.Bold());
    result.setItalic(font.Italic());
    result.setKerning(true);
    return result;
}
