#pragma once

#include "Rgb.h"

#include <QImage>

// Runs `shade(x, y, colour)` for the centre of every pixel of an RGB32 image
// and stores what it returns: the per-pixel layers of the painted landscapes.
template <typename Shade> void ShadeEachPixel(QImage &image, Shade shade)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = shade(x + 0.5, y + 0.5, Rgb::FromQRgb(line[x])).ToQRgb();
    }
}
