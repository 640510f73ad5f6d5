#pragma once

#include <QByteArray>
#include <QImage>

// A 24-bit, uncompressed (BI_RGB), bottom-up Windows bitmap with a
// BITMAPINFOHEADER, rows padded to four bytes, 96 pixels per inch.
QByteArray encodeBmp24(const QImage &image);
