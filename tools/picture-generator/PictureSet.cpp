/*
 * Produces the whole set of resource files: each picture is drawn, encoded in memory and then
 * handed to WriteFile, which creates the folder when needed. The encoders differ by target: JPEG
 * with two groups of settings, 24-bit BMP, PNG and ICO. A failure throws and ends the run, so
 * files written earlier stay in place.
 */
#include "PictureSet.h"

#include "CreditsPicture.h"
#include "HackerPicture.h"
#include "IcoEncoder.h"
#include "IconPicture.h"
#include "JpegEncoder.h"
#include "SkullPicture.h"
#include "WaterfallPicture.h"

#include <QBuffer>
#include <QSaveFile>

#include <stdexcept>
#include <string>

namespace {

void WriteFile(const QDir &folder, const QString &name, const QByteArray &bytes)
{
    // Making the path "." creates the folder itself with its missing parents, and succeeds if it
    // already exists.
    if (!folder.mkpath(QStringLiteral(".")))
        throw std::runtime_error("cannot create " + folder.path().toStdString());
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an earlier file intact.
    QSaveFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
}

// The login window's picture: JFIF 1.01 with the chroma halved both ways.
JpegSettings HackerSettings()
{
    JpegSettings settings;
    settings.quality = 88;
    settings.sampling = JpegSettings::Sampling::Chroma420;
    settings.jfifMinorVersion = 1;
    return settings;
}

// The content window's pictures: JFIF 1.00 at 96 dots per inch, chroma at full resolution.
JpegSettings ContentSettings()
{
    JpegSettings settings;
    settings.quality = 86;
    settings.sampling = JpegSettings::Sampling::Full444;
    settings.jfifMinorVersion = 0;
    settings.densityUnit = JpegSettings::DensityUnit::DotsPerInch;
    settings.xDensity = 96;
    settings.yDensity = 96;
    return settings;
}

QByteArray Encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        throw std::runtime_error(std::string("cannot encode ") + format);
    return bytes;
}

QByteArray Png(const QImage &image)
{
    return Encoded(image, "PNG");
}

// Qt writes an RGB888 image as a 24-bit, uncompressed, bottom-up BMP.
QByteArray Bmp24(const QImage &image)
{
    // The conversion drops alpha and fixes three bytes per pixel, which decides the depth of the
    // BMP that Qt writes.
    QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    // 96 pixels per inch, in pixels per metre: set, not left to QImage's
    // default, which follows the screen's logical resolution.
    rgb.setDotsPerMeterX(3780);
    rgb.setDotsPerMeterY(3780);
    return Encoded(rgb, "BMP");
}

void WriteIcons(const QDir &folder)
{
    // Each size is drawn once and shared by its three entries, so the 4, 8 and 32-bit versions
    // start from the same pixels.
    const QImage small = DrawIcon(16);
    const QImage large = DrawIcon(32);
    WriteFile(
        folder, QStringLiteral("project1.ico"),
        EncodeIco({{small, 4}, {small, 8}, {large, 4}, {large, 8}, {small, 32}, {large, 32}}));
    // The PNG sizes are drawn afresh at their own resolution, not scaled from one another, so each
    // gets the detail DrawIcon chooses for it.
    for (const int size : {16, 32, 48, 64, 128, 256})
        WriteFile(folder, QStringLiteral("project1-%1.png").arg(size), Png(DrawIcon(size)));
}

} // namespace

void WritePictureSet(const QDir &resources)
{
    const QDir pictures(resources.filePath(QStringLiteral("pictures")));
    WriteFile(pictures, QStringLiteral("skull.bmp"), Bmp24(DrawSkullPicture()));
    WriteFile(pictures, QStringLiteral("hacker.jpg"),
              EncodeJpeg(DrawHackerPicture(), HackerSettings()));
    WriteFile(pictures, QStringLiteral("credits.jpg"),
              EncodeJpeg(DrawCreditsPicture(), ContentSettings()));
    WriteFile(pictures, QStringLiteral("waterfall.jpg"),
              EncodeJpeg(DrawWaterfallPicture(), ContentSettings()));
    WriteIcons(QDir(resources.filePath(QStringLiteral("icon"))));
}
