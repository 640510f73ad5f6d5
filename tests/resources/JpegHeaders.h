#pragma once

#include <QByteArray>
#include <QList>

// What a JPEG file's headers say, read from its markers up to the first scan.
struct JpegHeaders
{
    struct Component
    {
        int id = 0;
        int horizontalSampling = 0;
        int verticalSampling = 0;
    };

    bool startsWithSoi = false;
    // The first start-of-frame marker's second byte: 0xC0 for baseline, 0xC2 progressive...
    int frameMarker = -1;
    int precision = 0;
    int width = 0;
    int height = 0;
    QList<Component> components;

    bool hasJfif = false;
    int jfifMajor = 0;
    int jfifMinor = 0;
    int densityUnits = -1;
    int xDensity = 0;
    int yDensity = 0;

    // Reads the headers; fields stay at their defaults where a marker is missing or cut short.
    static JpegHeaders Read(const QByteArray &bytes);
};
