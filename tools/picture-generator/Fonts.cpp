#include "Fonts.h"

#include <QFontInfo>

#include <stdexcept>

QFont InstalledFont(const QString &family, int pixelSize, QFont::Weight weight, bool italic)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    // Unhinted, so that the outlines don't follow the hinting style a machine's
    // fontconfig asks for; Debian's default (slight) draws them the same way.
    font.setHintingPreference(QFont::PreferNoHinting);
    if (QFontInfo(font).family() != family)
        throw std::runtime_error("font family not installed: " + family.toStdString());
    return font;
}
