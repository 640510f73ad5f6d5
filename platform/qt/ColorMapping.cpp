/*
 * Translates the program's colour values into Qt colours and builds the application palette from
 * them. ToQColor sends system colours to a fixed table and splits the others into their bytes;
 * SystemPalette goes through it too, so widgets and painted parts share the same shades.
 */
#include "ColorMapping.h"

namespace {

QColor SystemShade(TColor color)
{
    switch (color) {
    case clActiveCaption:
    case clHighlight:
        return QColor(0x0A, 0x24, 0x6A);
    case clGradientActiveCaption:
        return QColor(0xA6, 0xCA, 0xF0);
    case clInactiveCaption:
    case clBtnShadow:
        return QColor(0x80, 0x80, 0x80);
    case clGradientInactiveCaption:
        return QColor(0xC0, 0xC0, 0xC0);
    case clBtnFace:
    case clInactiveCaptionText:
        return QColor(0xD4, 0xD0, 0xC8);
    case clWindow:
    case clBtnHighlight:
    case clCaptionText:
        return QColor(0xFF, 0xFF, 0xFF);
    case cl3DDkShadow:
        return QColor(0x40, 0x40, 0x40);
    case clWindowText:
    // A system colour that has no shade here comes out black, like window text.
    default:
        return QColor(0x00, 0x00, 0x00);
    }
}

} // namespace

QColor ToQColor(TColor color)
{
    if (IsSystemColor(color))
        return SystemShade(color);
    // Red is in the lowest byte: 0xFF8000 gives red 0x00, green 0x80 and blue 0xFF.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

QPalette SystemPalette()
{
    // Qt derives a whole palette from the button colour; the calls below then replace single
    // roles, each in the active, inactive and disabled groups alike.
    QPalette palette(ToQColor(clBtnFace));
    palette.setColor(QPalette::Window, ToQColor(clBtnFace));
    palette.setColor(QPalette::Button, ToQColor(clBtnFace));
    palette.setColor(QPalette::Base, ToQColor(clWindow));
    palette.setColor(QPalette::WindowText, ToQColor(clWindowText));
    palette.setColor(QPalette::ButtonText, ToQColor(clWindowText));
    palette.setColor(QPalette::Text, ToQColor(clWindowText));
    palette.setColor(QPalette::Light, ToQColor(clBtnHighlight));
    palette.setColor(QPalette::Midlight, ToQColor(clBtnFace));
    palette.setColor(QPalette::Mid, ToQColor(clBtnShadow));
    palette.setColor(QPalette::Dark, ToQColor(clBtnShadow));
    palette.setColor(QPalette::Shadow, ToQColor(cl3DDkShadow));
    palette.setColor(QPalette::Highlight, ToQColor(clHighlight));
    palette.setColor(QPalette::HighlightedText, ToQColor(clCaptionText));
    return palette;
}
