#include "ColorMapping.h"

namespace {

QColor SystemShade(TColor color)
{
    switch (color) {
    case clInactiveCaption:
        return QColor(0x80, 0x80, 0x80);
    case clWindow:
    case clBtnHighlight:
        return QColor(0xFF, 0xFF, 0xFF);
    case clWindowText:
        return QColor(0x00, 0x00, 0x00);
    case clHighlight:
        return QColor(0x0A, 0x24, 0x6A);
    case clBtnFace:
        return QColor(0xD4, 0xD0, 0xC8);
    default:
        return QColor(0x00, 0x00, 0x00);
    }
}

} // namespace

QColor ToQColor(TColor color)
{
    if (IsSystemColor(color))
        return SystemShade(color);
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}
