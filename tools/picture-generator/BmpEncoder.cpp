/*
 * Writes an image as a bitmap in one forward pass: file header, info header, then the pixel rows.
 * The sizes are worked out first, because the headers state them ahead of the data.
 */
#include "BmpEncoder.h"

#include <QDataStream>
#include <QIODevice>

namespace {

constexpr quint32 fileHeaderSize = 14;
constexpr quint32 infoHeaderSize = 40;
// 96 pixels per inch, in pixels per metre.
constexpr qint32 pixelsPerMetre = 3780;

} // namespace

QByteArray encodeBmp24(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    // Rounds up to a multiple of four: a width of 5 needs 15 bytes, and 18 with the low two bits
    // cleared is 16.
    const quint32 rowSize = (static_cast<quint32>(rgb.width()) * 3 + 3) & ~3U;
    const quint32 pixelBytes = rowSize * static_cast<quint32>(rgb.height());
    const quint32 pixelOffset = fileHeaderSize + infoHeaderSize;

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    out << quint32(pixelOffset + pixelBytes) << quint16(0) << quint16(0) << pixelOffset;
    out << infoHeaderSize << qint32(rgb.width()) << qint32(rgb.height()) << quint16(1)
        << quint16(24) << quint32(0) << pixelBytes << pixelsPerMetre << pixelsPerMetre << quint32(0)
        << quint32(0);
    const QByteArray padding(static_cast<qsizetype>(rowSize - rgb.width() * 3), '\0');
    // A positive height in the header means that the bottom row comes first.
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const uchar *source = rgb.constScanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            // RGB888 holds red first, the file blue first.
            const uchar bgr[3] = {source[3 * x + 2], source[3 * x + 1], source[3 * x]};
            out.writeRawData(reinterpret_cast<const char *>(bgr), 3);
        }
        out.writeRawData(padding.constData(), static_cast<int>(padding.size()));
    }
    return bytes;
}
