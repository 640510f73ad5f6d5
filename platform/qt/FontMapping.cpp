#include "FontMapping.h"

#include <QFontMetrics>
#include <QRawFont>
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
    result.setFamilies(QStringList{family, QStringLiteral("Liberation Sans")});
    result.setPixelSize(PixelSize(font, family));
    result.setBold(font.Bold());
    result.setItalic(font.Italic());
    result.setKerning(true);
    return result;
}

namespace {

// Whether the face that Qt takes for `font` is of its family and has a glyph for every
// letter of `text` itself, without falling back to another face.
bool DrawsAll(const QFont &font, const QString &text)
{
    const QRawFont face = QRawFont::fromFont(font);
    if (!face.isValid() ||
        face.familyName().compare(font.families().constFirst(), Qt::CaseInsensitive) != 0)
        return false;
    for (const QChar c : text)
        if (!c.isSpace() && !face.supportsCharacter(c))
            return false;
    return true;
}

} // namespace

QFont ArabicFace(const QFont &font, const QString &run)
{
    // Amiri is closest to the widths that the texts were designed for; Noto Naskh, Noto Sans
    // and DejaVu each take more room, in that order.
    static const std::array<QString, 4> families{
        QStringLiteral("Amiri"), QStringLiteral("Noto Naskh Arabic"),
        QStringLiteral("Noto Sans Arabic"), QStringLiteral("DejaVu Sans")};
    for (const QString &family : families) {
        QFont candidate = font;
        candidate.setFamilies({family});
        if (DrawsAll(candidate, run))
            return candidate;
        // No slanted letters in this face: upright ones rather than empty boxes.
        candidate.setItalic(false);
        if (font.italic() && DrawsAll(candidate, run))
            return candidate;
    }
    return font;
}

bool IsArabic(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 0x0600 && u <= 0x06FF) || (u >= 0x0750 && u <= 0x077F) ||
           (u >= 0x08A0 && u <= 0x08FF) || (u >= 0xFB50 && u <= 0xFDFF) ||
           (u >= 0xFE70 && u <= 0xFEFF);
}
