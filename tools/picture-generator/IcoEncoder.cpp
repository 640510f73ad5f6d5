#include "IcoEncoder.h"

#include "ColourQuantizer.h"

#include <QDataStream>
#include <QIODevice>

#include <stdexcept>

namespace {

constexpr quint32 infoHeaderSize = 40;
constexpr quint32 directoryHeaderSize = 6;
constexpr quint32 directoryEntrySize = 16;

int rowBytes(int width, int bitsPerPixel)
{
    return ((width * bitsPerPixel + 31) / 32) * 4;
}

void appendInfoHeader(QByteArray &bytes, const QImage &image, int bitsPerPixel, int paletteSize)
{
    const quint32 imageBytes = static_cast<quint32>(
        (rowBytes(image.width(), bitsPerPixel) + rowBytes(image.width(), 1)) * image.height());
    QDataStream out(&bytes, QIODevice::WriteOnly | QIODevice::Append);
    out.setByteOrder(QDataStream::LittleEndian);
    out << infoHeaderSize << qint32(image.width()) << qint32(2 * image.height()) << quint16(1)
        << quint16(bitsPerPixel) << quint32(0) << imageBytes << qint32(0) << qint32(0)
        << quint32(paletteSize) << quint32(0);
}

// Rows bottom-up, one bit per pixel, set where the screen shows through.
void appendMask(QByteArray &bytes, const QImage &argb)
{
    const int stride = rowBytes(argb.width(), 1);
    for (int y = argb.height() - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(argb.pixel(x, y)) < maskAlphaThreshold) {
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
            }
        }
        bytes.append(row);
    }
}

void appendPalettePixels(QByteArray &bytes, const IndexedImage &indexed, int bitsPerPixel)
{
    const int stride = rowBytes(indexed.width, bitsPerPixel);
    const int perByte = 8 / bitsPerPixel;
    for (int y = indexed.height - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        for (int x = 0; x < indexed.width; ++x) {
            const int index = indexed.indices[static_cast<std::size_t>(y * indexed.width + x)];
            const int shift = (perByte - 1 - x % perByte) * bitsPerPixel;
            row[x / perByte] = static_cast<char>(row[x / perByte] | (index << shift));
        }
        bytes.append(row);
    }
}

QByteArray paletteDib(const QImage &argb, int bitsPerPixel)
{
    const int paletteSize = 1 << bitsPerPixel;
    const IndexedImage indexed = quantizeForMask(argb, paletteSize);
    QByteArray bytes;
    appendInfoHeader(bytes, argb, bitsPerPixel, paletteSize);
    for (const QRgb colour : indexed.palette) {
        const char quad[4] = {static_cast<char>(qBlue(colour)), static_cast<char>(qGreen(colour)),
                              static_cast<char>(qRed(colour)), 0};
        bytes.append(quad, 4);
    }
    appendPalettePixels(bytes, indexed, bitsPerPixel);
    appendMask(bytes, argb);
    return bytes;
}

QByteArray alphaDib(const QImage &argb)
{
    QByteArray bytes;
    appendInfoHeader(bytes, argb, 32, 0);
    for (int y = argb.height() - 1; y >= 0; --y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            const char bgra[4] = {static_cast<char>(qBlue(pixel)), static_cast<char>(qGreen(pixel)),
                                  static_cast<char>(qRed(pixel)), static_cast<char>(qAlpha(pixel))};
            bytes.append(bgra, 4);
        }
    }
    appendMask(bytes, argb);
    return bytes;
}

QByteArray dib(const IconImage &icon)
{
    if (icon.image.width() > 256 || icon.image.height() > 256) {
        throw std::invalid_argument("icon images are at most 256 pixels wide and high");
    }
    const QImage argb = icon.image.convertToFormat(QImage::Format_ARGB32);
    switch (icon.bitsPerPixel) {
    case 4:
    case 8:
        return paletteDib(argb, icon.bitsPerPixel);
    case 32:
        return alphaDib(argb);
    default:
        throw std::invalid_argument("icon images are stored at 4, 8 or 32 bits per pixel");
    }
}

QByteArray directory(const std::vector<IconImage> &images, const std::vector<QByteArray> &dibs)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    quint32 offset = directoryHeaderSize + directoryEntrySize * static_cast<quint32>(images.size());
    for (std::size_t index = 0; index < images.size(); ++index) {
        const QImage &image = images[index].image;
        const int bits = images[index].bitsPerPixel;
        // A width or height of 256 is written as 0; only 4-bit images count their colours.
        out << quint8(image.width() & 0xFF) << quint8(image.height() & 0xFF)
            << quint8(bits == 4 ? 16 : 0) << quint8(0) << quint16(1) << quint16(bits)
            << quint32(dibs[index].size()) << offset;
        offset += static_cast<quint32>(dibs[index].size());
    }
    return bytes;
}

} // namespace

QByteArray encodeIco(const std::vector<IconImage> &images)
{
    std::vector<QByteArray> dibs;
    for (const IconImage &icon : images) {
        dibs.push_back(dib(icon));
    }
    QByteArray bytes = directory(images, dibs);
    for (const QByteArray &dibBytes : dibs) {
        bytes.append(dibBytes);
    }
    return bytes;
}
