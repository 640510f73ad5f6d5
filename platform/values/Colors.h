#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// A colour is $00BBGGRR (blue in the high byte), or a system colour that follows
// the desktop scheme: those have the top bit set and an index in the low byte.
using TColor = qint32;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clGreen = 0x008000;
constexpr TColor clYellow = 0x00FFFF;

constexpr TColor SystemColorBase = qint32(0x80000000);
constexpr TColor clActiveCaption = SystemColorBase | 2;
constexpr TColor clInactiveCaption = SystemColorBase | 3;
constexpr TColor clWindow = SystemColorBase | 5;
constexpr TColor clWindowText = SystemColorBase | 8;
constexpr TColor clCaptionText = SystemColorBase | 9;
constexpr TColor clHighlight = SystemColorBase | 13;
constexpr TColor clBtnFace = SystemColorBase | 15;
constexpr TColor clBtnShadow = SystemColorBase | 16;
constexpr TColor clInactiveCaptionText = SystemColorBase | 19;
constexpr TColor clBtnHighlight = SystemColorBase | 20;
constexpr TColor cl3DDkShadow = SystemColorBase | 21;
constexpr TColor clGradientActiveCaption = SystemColorBase | 27;
constexpr TColor clGradientInactiveCaption = SystemColorBase | 28;

constexpr bool IsSystemColor(TColor color)
{
    return (color & SystemColorBase) != 0;
}

// The value of a colour name as window descriptions write it (clBlue, clWindow, ...).
std::optional<TColor> ColorFromName(const QString &name);
