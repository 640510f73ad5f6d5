#pragma once

#include <QByteArray>
#include <QImage>

#include <cstdint>

// How a JPEG file is laid out. The encoder always writes baseline (SOF0)
// frames of three 8-bit components with a JFIF header.
struct JpegSettings
{
    enum class Sampling
    {
        Chroma420,
        Full444
    };
    enum class DensityUnit : std::uint8_t
    {
        AspectRatioOnly = 0,
        DotsPerInch = 1
    };

    int quality = 90;
    Sampling sampling = Sampling::Full444;
    std::uint8_t jfifMinorVersion = 1;
    DensityUnit densityUnit = DensityUnit::AspectRatioOnly;
    std::uint16_t xDensity = 1;
    std::uint16_t yDensity = 1;
};

// Encodes the image through libjpeg; throws std::runtime_error when libjpeg fails.
QByteArray EncodeJpeg(const QImage &image, const JpegSettings &settings);
