#include "ArabicFace.h"

#include <QFontDatabase>
#include <QRawFont>
#include <array>

namespace {

// Whether the face that Qt takes for `font` is of its family and has a glyph for every
// letter of `text` itself, without falling back to another face. A family that is not
// installed with Arabic letters is passed over without loading a face that the run would
// not be drawn in.
bool DrawsAll(const QFont &font, const QString &text)
{
    if (!QFontDatabase::writingSystems(font.families().constFirst())
             .contains(QFontDatabase::Arabic))
        return false;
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
