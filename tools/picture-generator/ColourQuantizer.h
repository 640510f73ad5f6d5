#pragma once

#include <QImage>
#include <QList>

#include <vector>

// An image reduced to a palette: one palette index per pixel, rows top-down.
struct IndexedImage
{
    int width = 0;
    int height = 0;
    QList<QRgb> palette;
    std::vector<quint8> indices;
};

// Pixels whose alpha is below this count as transparent under an icon's 1-bit mask.
inline constexpr int MaskAlphaThreshold = 128;

// Reduces the image's colours to `paletteSize` entries by median cut, without
// dithering. Entry 0 is kept black, and every pixel whose alpha is below half
// takes it: that is what an icon's colour image holds under its mask.
IndexedImage QuantizeForMask(const QImage &image, int paletteSize);
