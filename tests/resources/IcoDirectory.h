#pragma once

#include <QByteArray>
#include <QList>

// An ICO file's directory and, for each entry, the header of its DIB.
struct IcoDirectory
{
    struct Entry
    {
        int width = 0; // 0 in the file stands for 256
        int height = 0;
        int colourCount = 0;
        int bitCount = 0;
        qint64 bytesInResource = 0;
        qint64 offset = 0;
        // From the BITMAPINFOHEADER at `offset`.
        int headerSize = 0;
        int dibWidth = 0;
        int dibHeight = 0;
        int dibBitCount = 0;
        int compression = -1;
    };

    int reserved = -1;
    int type = -1;
    QList<Entry> entries;

    static IcoDirectory Read(const QByteArray &bytes);
};

// Bytes in a DIB row of `width` pixels at `bitCount` bits, padded to 32 bits.
int DibRowBytes(int width, int bitCount);
