#pragma once

#include <QByteArray>
#include <QImage>

#include <vector>

// One image of an icon file and the colour depth it is stored at: 4 or 8 bits
// (a palette, colours chosen from the image) or 32 bits (BGRA with alpha).
struct IconImage
{
    QImage image;
    int bitsPerPixel = 32;
};

// An ICO file holding the images in the order given. Each is a DIB with a
// BITMAPINFOHEADER whose height counts the colour image and the 1-bit AND mask
// below it; the mask marks the pixels whose alpha is below half.
QByteArray EncodeIco(const std::vector<IconImage> &images);
