/*
 * Parses an ICO byte array in two passes: one little-endian stream yields the six-byte file header
 * and the 16-byte directory records, and for each record a second stream over the bytes at its
 * offset yields the DIB header fields. Truncated input gives fewer entries or fields left at their
 * defaults instead of an error, so a caller has to check those.
 */
#include "IcoDirectory.h"

#include <QDataStream>
#include <QIODevice>

int DibRowBytes(int width, int bitCount)
{
    // Rounds the bits up to whole 32-bit units: 90 pixels at 24 bits are 2160 bits, (2160 + 31) /
    // 32 = 68 units, 272 bytes.
    return (width * bitCount + 31) / 32 * 4;
}

namespace {

void ReadDibHeader(IcoDirectory::Entry &entry, const QByteArray &bytes)
{
    // Without 40 bytes at the offset the DIB fields keep their defaults, compression -1 included.
    if (entry.offset < 0 || entry.offset + 40 > bytes.size())
        return;
    QDataStream in(bytes.mid(entry.offset, 40));
    in.setByteOrder(QDataStream::LittleEndian);
    quint32 size = 0;
    qint32 width = 0;
    qint32 height = 0;
    quint16 planes = 0;
    quint16 bitCount = 0;
    quint32 compression = 0;
    in >> size >> width >> height >> planes >> bitCount >> compression;
    entry.headerSize = static_cast<int>(size);
    entry.dibWidth = width;
    entry.dibHeight = height;
    entry.dibBitCount = bitCount;
    entry.compression = static_cast<int>(compression);
}

} // namespace

IcoDirectory IcoDirectory::Read(const QByteArray &bytes)
{
    IcoDirectory directory;
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::LittleEndian);
    quint16 reserved = 0;
    quint16 type = 0;
    quint16 count = 0;
    in >> reserved >> type >> count;
    if (in.status() != QDataStream::Ok)
        return directory;
    directory.reserved = reserved;
    directory.type = type;
    for (int index = 0; index < count; ++index) {
        quint8 width = 0;
        quint8 height = 0;
        quint8 colours = 0;
        quint8 unused = 0;
        quint16 planes = 0;
        quint16 bitCount = 0;
        quint32 size = 0;
        quint32 offset = 0;
        in >> width >> height >> colours >> unused >> planes >> bitCount >> size >> offset;
        if (in.status() != QDataStream::Ok)
            break;
        Entry entry;
        entry.width = width == 0 ? 256 : width;
        entry.height = height == 0 ? 256 : height;
        entry.colourCount = colours;
        entry.bitCount = bitCount;
        entry.bytesInResource = size;
        entry.offset = offset;
        ReadDibHeader(entry, bytes);
        directory.entries.append(entry);
    }
    return directory;
}
