/*
 * Encodes images as an ICO file in memory. Dib checks each image and turns it into a header, an
 * optional palette, pixel rows and a one-bit mask; Directory then lists the results with their
 * sizes and offsets. The images have to be encoded first, because the directory in front of them
 * needs their lengths. Numbers are little-endian and rows run bottom-up.
 */
#include "IcoEncoder.h"

#include "ColourQuantizer.h"

#include <QDataStream>
#include <QIODevice>

#include <stdexcept>

namespace {

constexpr quint32 InfoHeaderSize = 40;
constexpr quint32 DirectoryHeaderSize = 6;
constexpr quint32 DirectoryEntrySize = 16;

// Bytes in one row, rounded up to a multiple of four as bitmap rows require: 48 pixels at 1 bit
// take 6 bytes and are stored in 8.
int RowBytes(int width, int bitsPerPixel)
{
    return ((width * bitsPerPixel + 31) / 32) * 4;
}

void AppendInfoHeader(QByteArray &bytes, const QImage &image, int bitsPerPixel, int paletteSize)
{
    // Counts colour rows and mask rows, without header or palette: a 16 x 16 image at 4 bits has
    // (8 + 4) * 16 = 192 bytes.
    const quint32 imageBytes = static_cast<quint32>(
        (RowBytes(image.width(), bitsPerPixel) + RowBytes(image.width(), 1)) * image.height());
    QDataStream out(&bytes, QIODevice::WriteOnly | QIODevice::Append);
    out.setByteOrder(QDataStream::LittleEndian);
    // The height is doubled because in an icon it covers the colour rows and the mask rows
    // together.
    out << InfoHeaderSize << qint32(image.width()) << qint32(2 * image.height()) << quint16(1)
        << quint16(bitsPerPixel) << quint32(0) << imageBytes << qint32(0) << qint32(0)
        << quint32(paletteSize) << quint32(0);
}

// Rows bottom-up, one bit per pixel, set where the screen shows through.
void AppendMask(QByteArray &bytes, const QImage &argb)
{
    const int stride = RowBytes(argb.width(), 1);
    for (int y = argb.height() - 1; y >= 0; --y) {
        // Starting from zeros makes each pixel opaque until its bit is set and also fills the
        // padding. Pixel 10 is bit 0x20 of byte 1.
        QByteArray row(stride, '\0');
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) < MaskAlphaThreshold)
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        bytes.append(row);
    }
}

void AppendPalettePixels(QByteArray &bytes, const IndexedImage &indexed, int bitsPerPixel)
{
    const int stride = RowBytes(indexed.width, bitsPerPixel);
    const int perByte = 8 / bitsPerPixel;
    for (int y = indexed.height - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        for (int x = 0; x < indexed.width; ++x) {
            const int index = indexed.indices[static_cast<std::size_t>(y * indexed.width + x)];
            // The leftmost pixel takes the highest bits: at 4 bits, pixel 0 shifts by 4 and pixel
            // 1 by 0; at 8 bits the shift is 0.
            const int shift = (perByte - 1 - x % perByte) * bitsPerPixel;
            row[x / perByte] = static_cast<char>(row[x / perByte] | (index << shift));
        }
        bytes.append(row);
    }
}

QByteArray PaletteDib(const QImage &argb, int bitsPerPixel)
{
    const int paletteSize = 1 << bitsPerPixel;
    const IndexedImage indexed = QuantizeForMask(argb, paletteSize);
    QByteArray bytes;
    AppendInfoHeader(bytes, argb, bitsPerPixel, paletteSize);
    // Entries are stored as blue, green, red and a zero byte. The header announces paletteSize
    // entries and the pixels follow directly, so the palette must hold exactly that many.
    for (const QRgb colour : indexed.palette) {
        const char quad[4] = {static_cast<char>(qBlue(colour)), static_cast<char>(qGreen(colour)),
                              static_cast<char>(qRed(colour)), 0};
        bytes.append(quad, 4);
    }
    AppendPalettePixels(bytes, indexed, bitsPerPixel);
    AppendMask(bytes, argb);
    return bytes;
}

QByteArray AlphaDib(const QImage &argb)
{
    QByteArray bytes;
    // There is no palette at 32 bits, and four-byte pixels need no row padding.
    AppendInfoHeader(bytes, argb, 32, 0);
    for (int y = argb.height() - 1; y >= 0; --y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            const char bgra[4] = {static_cast<char>(qBlue(pixel)), static_cast<char>(qGreen(pixel)),
                                  static_cast<char>(qRed(pixel)), static_cast<char>(qAlpha(pixel))};
            bytes.append(bgra, 4);
        }
    }
    // The mask is written even though the pixels carry alpha, since the header's doubled height
    // and byte count include it.
    AppendMask(bytes, argb);
    return bytes;
}

QByteArray Dib(const IconImage &icon)
{
    // The directory has one byte for each dimension, so 256, stored as 0, is the largest size it
    // can express.
    if (icon.image.width() > 256 || icon.image.height() > 256)
        throw std::invalid_argument("icon images are at most 256 pixels wide and high");
    // ARGB32 isn't premultiplied, so the colour bytes are written unscaled by alpha.
    const QImage argb = icon.image.convertToFormat(QImage::Format_ARGB32);
    switch (icon.bitsPerPixel) {
    case 4:
    case 8:
        return PaletteDib(argb, icon.bitsPerPixel);
    case 32:
        return AlphaDib(argb);
    default:
        throw std::invalid_argument("icon images are stored at 4, 8 or 32 bits per pixel");
    }
}

QByteArray Directory(const std::vector<IconImage> &images, const std::vector<QByteArray> &dibs)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    // The first image starts right after the directory: with two images at 6 + 2 * 16 = 38.
    quint32 offset = DirectoryHeaderSize + DirectoryEntrySize * static_cast<quint32>(images.size());
    for (std::size_t index = 0; index < images.size(); ++index) {
        const QImage &image = images[index].image;
        const int bits = images[index].bitsPerPixel;
        // A width or height of 256 is written as 0; only 4-bit images count their colours.
        out << quint8(image.width() & 0xFF) << quint8(image.height() & 0xFF)
            << quint8(bits == 4 ? 16 : 0) << quint8(0) << quint16(1) << quint16(bits)
            << quint32(dibs[index].size()) << offset;
        // The running offset assumes that the data follows in list order without gaps, which is
        // how EncodeIco appends it.
        offset += static_cast<quint32>(dibs[index].size());
    }
    return bytes;
}

} // namespace

QByteArray EncodeIco(const std::vector<IconImage> &images)
{
    std::vector<QByteArray> dibs;
    // An unsupported size or depth throws here, before any output is assembled.
    for (const IconImage &icon : images)
        dibs.push_back(Dib(icon));
    QByteArray bytes = Directory(images, dibs);
    for (const QByteArray &dibBytes : dibs)
        bytes.append(dibBytes);
    return bytes;
}
