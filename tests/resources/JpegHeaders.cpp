/*
 * Walks a JPEG's marker segments from byte 2 and hands the first JFIF segment and the first
 * start-of-frame to their own readers, stopping at a scan, an end marker or a byte that isn't
 * 0xFF. Each reader gets the payload without the marker and length, so its offsets count from
 * there. Numbers are big-endian.
 */
#include "JpegHeaders.h"

namespace {

int ByteAt(const QByteArray &bytes, qsizetype at)
{
    // Goes through unsigned char because a signed char would turn 0xFF into -1 and break the
    // marker comparisons.
    return static_cast<unsigned char>(bytes.at(at));
}

int WordAt(const QByteArray &bytes, qsizetype at)
{
    return ByteAt(bytes, at) << 8 | ByteAt(bytes, at + 1);
}

bool IsStartOfFrame(int marker)
{
    // C4 (Huffman tables), C8 (reserved) and CC (arithmetic conditioning) share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

void ReadJfif(JpegHeaders &headers, const QByteArray &segment)
{
    if (segment.size() < 12 || !segment.startsWith(QByteArray("JFIF\0", 5)))
        return;
    headers.hasJfif = true;
    headers.jfifMajor = ByteAt(segment, 5);
    headers.jfifMinor = ByteAt(segment, 6);
    headers.densityUnits = ByteAt(segment, 7);
    headers.xDensity = WordAt(segment, 8);
    headers.yDensity = WordAt(segment, 10);
}

void ReadFrame(JpegHeaders &headers, int marker, const QByteArray &segment)
{
    if (segment.size() < 6)
        return;
    headers.frameMarker = marker;
    headers.precision = ByteAt(segment, 0);
    headers.height = WordAt(segment, 1);
    headers.width = WordAt(segment, 3);
    const int count = ByteAt(segment, 5);
    // Each component takes three bytes from offset 6; the bound drops one whose third byte is cut
    // off.
    for (int index = 0; index < count && 8 + 3 * index < segment.size(); ++index) {
        const int sampling = ByteAt(segment, 7 + 3 * index);
        // The high nibble is the horizontal factor: 0x21 gives 2 across and 1 down.
        headers.components.append({ByteAt(segment, 6 + 3 * index), sampling >> 4, sampling & 0x0F});
    }
}

} // namespace

JpegHeaders JpegHeaders::Read(const QByteArray &bytes)
{
    JpegHeaders headers;
    headers.startsWithSoi =
        bytes.size() >= 2 && ByteAt(bytes, 0) == 0xFF && ByteAt(bytes, 1) == 0xD8;
    qsizetype at = 2;
    while (headers.startsWithSoi && at + 4 <= bytes.size() && ByteAt(bytes, at) == 0xFF) {
        const int marker = ByteAt(bytes, at + 1);
        if (marker == 0xDA || marker == 0xD9)
            break;
        const int length = WordAt(bytes, at + 2);
        const QByteArray segment = bytes.mid(at + 4, length - 2);
        if (marker == 0xE0 && !headers.hasJfif)
            ReadJfif(headers, segment);
        else if (IsStartOfFrame(marker) && headers.frameMarker < 0)
            ReadFrame(headers, marker, segment);
        // The length counts its own two bytes but not the marker's: length 16 moves on by 18.
        at += 2 + length;
    }
    return headers;
}
