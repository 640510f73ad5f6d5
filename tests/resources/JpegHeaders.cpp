#include "JpegHeaders.h"

namespace {

int byteAt(const QByteArray &bytes, qsizetype at)
{
    return static_cast<unsigned char>(bytes.at(at));
}

int wordAt(const QByteArray &bytes, qsizetype at)
{
    return byteAt(bytes, at) << 8 | byteAt(bytes, at + 1);
}

bool isStartOfFrame(int marker)
{
    // C4 (Huffman tables), C8 (reserved) and CC (arithmetic conditioning) share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

void readJfif(JpegHeaders &headers, const QByteArray &segment)
{
    if (segment.size() < 12 || !segment.startsWith(QByteArray("JFIF\0", 5))) {
        return;
    }
    headers.hasJfif = true;
    headers.jfifMajor = byteAt(segment, 5);
    headers.jfifMinor = byteAt(segment, 6);
    headers.densityUnits = byteAt(segment, 7);
    headers.xDensity = wordAt(segment, 8);
    headers.yDensity = wordAt(segment, 10);
}

void readFrame(JpegHeaders &headers, int marker, const QByteArray &segment)
{
    if (segment.size() < 6) {
        return;
    }
    headers.frameMarker = marker;
    headers.precision = byteAt(segment, 0);
    headers.height = wordAt(segment, 1);
    headers.width = wordAt(segment, 3);
    const int count = byteAt(segment, 5);
    for (int index = 0; index < count && 8 + 3 * index < segment.size(); ++index) {
        const int sampling = byteAt(segment, 7 + 3 * index);
        headers.components.append({byteAt(segment, 6 + 3 * index), sampling >> 4, sampling & 0x0F});
    }
}

} // namespace

JpegHeaders JpegHeaders::read(const QByteArray &bytes)
{
    JpegHeaders headers;
    headers.startsWithSoi =
        bytes.size() >= 2 && byteAt(bytes, 0) == 0xFF && byteAt(bytes, 1) == 0xD8;
    qsizetype at = 2;
    while (headers.startsWithSoi && at + 4 <= bytes.size() && byteAt(bytes, at) == 0xFF) {
        const int marker = byteAt(bytes, at + 1);
        if (marker == 0xDA || marker == 0xD9) {
            break;
        }
        const int length = wordAt(bytes, at + 2);
        const QByteArray segment = bytes.mid(at + 4, length - 2);
        if (marker == 0xE0 && !headers.hasJfif) {
            readJfif(headers, segment);
        } else if (isStartOfFrame(marker) && headers.frameMarker < 0) {
            readFrame(headers, marker, segment);
        }
        at += 2 + length;
    }
    return headers;
}
