// Checks the committed pictures and icon against the formats the program's
// windows rely on: sizes, JPEG frame and JFIF headers, BMP header fields and
// the icon's six images with their masks and alpha.

#include "IcoDirectory.h"
#include "JpegHeaders.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTest>

namespace {

QString ResourcePath(const QString &name)
{
    return QDir(QStringLiteral(RESOURCES_DIR)).filePath(name);
}

// A file that can't be opened reads as empty, so callers have to check the content before indexing
// into it.
QByteArray ReadResource(const QString &name)
{
    QFile file(ResourcePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

quint32 Le32(const QByteArray &bytes, qsizetype at)
{
    quint32 value = 0;
    // Runs from the highest byte down, so the first byte in the file ends up lowest: 36 00 00 00
    // gives 54.
    for (int index = 3; index >= 0; --index)
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + index));
    return value;
}

quint16 Le16(const QByteArray &bytes, qsizetype at)
{
    // Both bytes are widened as unsigned before they are joined, so a byte of 0x80 or more doesn't
    // spread its sign: 18 00 gives 24.
    return static_cast<quint16>(static_cast<unsigned char>(bytes.at(at)) |
                                static_cast<unsigned char>(bytes.at(at + 1)) << 8);
}

using Sampling = QList<int>; // h, v for each component in turn

} // namespace

// The picture, JPEG and icon tests are table-driven: the function ending in _data fills the rows,
// and Qt Test runs its partner once for each. The tests share no state, since each reads its file
// again.
class tst_ResourceFiles : public QObject
{
    Q_OBJECT

private slots:
    void decodesAtStatedSize_data();
    void decodesAtStatedSize();
    void jpegHeaders_data();
    void jpegHeaders();
    void bmpHeader();
    void iconImages_data();
    void iconImages();
};

void tst_ResourceFiles::decodesAtStatedSize_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    // True asks for a transparent corner; false only skips that check and doesn't claim that the
    // picture is opaque.
    QTest::addColumn<bool>("alpha");

    QTest::newRow("login skull, BMP")
        << "pictures/skull.bmp" << QByteArray("bmp") << QSize(90, 92) << false;
    QTest::newRow("login cartoon, JPEG")
        << "pictures/hacker.jpg" << QByteArray("jpeg") << QSize(332, 373) << false;
    QTest::newRow("credits collage, JPEG")
        << "pictures/credits.jpg" << QByteArray("jpeg") << QSize(575, 579) << false;
    QTest::newRow("waterfall, JPEG")
        << "pictures/waterfall.jpg" << QByteArray("jpeg") << QSize(697, 589) << false;
    // A reader that isn't told to jump reads the first image, here 16 px; iconImages goes through
    // the others.
    QTest::newRow("icon, first image")
        << "icon/project1.ico" << QByteArray("ico") << QSize(16, 16) << false;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QByteArray row = "theme icon " + QByteArray::number(size) + " px, PNG";
        QTest::newRow(row.constData()) << QStringLiteral("icon/project1-%1.png").arg(size)
                                       << QByteArray("png") << QSize(size, size) << true;
    }
}

void tst_ResourceFiles::decodesAtStatedSize()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QFETCH(bool, alpha);

    QImageReader reader(ResourcePath(file));
    QCOMPARE(reader.format(), format);
    const QImage image = reader.read();
    // A failed decode gives a null image, so the reader's own message is reported before size or
    // pixels are looked at.
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
    if (alpha) {
        QVERIFY(image.hasAlphaChannel());
        // Having an alpha channel isn't enough, as it could be opaque throughout; the top left
        // pixel has to be fully transparent.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    }
}

void tst_ResourceFiles::jpegHeaders_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("jfifMinor");
    // Factors in the order of the frame's components. With 2, 2, 1, 1, 1, 1 the first component
    // has twice the samples of the others in both directions, so one chroma sample covers 2 by 2
    // pixels.
    QTest::addColumn<Sampling>("sampling");
    // Where this is false the density fields are not compared at all.
    QTest::addColumn<bool>("at96Dpi");

    QTest::newRow("login cartoon: JFIF 1.01, chroma halved (4:2:0)")
        << "pictures/hacker.jpg" << QSize(332, 373) << 1 << Sampling{2, 2, 1, 1, 1, 1} << false;
    QTest::newRow("credits: JFIF 1.00, 96 dpi, full chroma (4:4:4)")
        << "pictures/credits.jpg" << QSize(575, 579) << 0 << Sampling{1, 1, 1, 1, 1, 1} << true;
    QTest::newRow("waterfall: JFIF 1.00, 96 dpi, full chroma (4:4:4)")
        << "pictures/waterfall.jpg" << QSize(697, 589) << 0 << Sampling{1, 1, 1, 1, 1, 1} << true;
}

void tst_ResourceFiles::jpegHeaders()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(int, jfifMinor);
    QFETCH(Sampling, sampling);
    QFETCH(bool, at96Dpi);

    const JpegHeaders headers = JpegHeaders::Read(ReadResource(file));
    // Fails first for a missing or empty file, for which Read returns nothing but defaults.
    QVERIFY(headers.startsWithSoi);
    QCOMPARE(headers.frameMarker, 0xC0); // baseline
    QCOMPARE(headers.precision, 8);
    QCOMPARE(QSize(headers.width, headers.height), size);
    QCOMPARE(headers.components.size(), 3);
    Sampling found;
    // Flattens the factors into the layout of the expected list, so that one comparison covers
    // values and component order.
    for (const JpegHeaders::Component &component : headers.components)
        found << component.horizontalSampling << component.verticalSampling;
    QCOMPARE(found, sampling);
    QVERIFY(headers.hasJfif);
    QCOMPARE(headers.jfifMajor, 1);
    QCOMPARE(headers.jfifMinor, jfifMinor);
    if (at96Dpi) {
        QCOMPARE(headers.densityUnits, 1); // dots per inch
        QCOMPARE(headers.xDensity, 96);
        QCOMPARE(headers.yDensity, 96);
    }
}

void tst_ResourceFiles::bmpHeader()
{
    const QByteArray bytes = ReadResource(QStringLiteral("pictures/skull.bmp"));
    // The exact size comes first because a failed QCOMPARE leaves the test: past this line the
    // fixed offsets below, up to byte 49, are inside the array.
    QCOMPARE(bytes.size(), 25078);
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    QCOMPARE(Le32(bytes, 2), quint32(25078)); // file size field
    QCOMPARE(Le32(bytes, 10), quint32(54));   // pixel data right after the two headers
    QCOMPARE(Le32(bytes, 14), quint32(40));   // BITMAPINFOHEADER
    // Width and height are signed in this header, and the sign of the height carries the row
    // order, hence the casts.
    QCOMPARE(static_cast<qint32>(Le32(bytes, 18)), 90);
    QCOMPARE(static_cast<qint32>(Le32(bytes, 22)), 92); // positive: rows stored bottom-up
    QCOMPARE(Le16(bytes, 26), quint16(1));              // planes
    QCOMPARE(Le16(bytes, 28), quint16(24));             // bits per pixel
    QCOMPARE(Le32(bytes, 30), quint32(0));              // BI_RGB, uncompressed
    // 272 bytes times 92 rows is 25024, and the 54 header bytes bring that to the file's 25078.
    QCOMPARE(Le32(bytes, 34), quint32(25024));          // rows of 272 bytes, padded from 270
    // The field is in pixels per metre: 3780 * 0.0254 is about 96.
    QCOMPARE(Le32(bytes, 38), quint32(3780));           // 96 pixels per inch across
    QCOMPARE(Le32(bytes, 42), quint32(3780));           // and down
    QCOMPARE(Le32(bytes, 46), quint32(0));              // no palette
}

void tst_ResourceFiles::iconImages_data()
{
    // Position in the icon's directory, counted from 0, while the row names count from 1. The rows
    // therefore fix the order of the images as well as their formats.
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("bitCount");

    QTest::newRow("1: 16 px, 16 colours") << 0 << 16 << 4;
    QTest::newRow("2: 16 px, 256 colours") << 1 << 16 << 8;
    QTest::newRow("3: 32 px, 16 colours") << 2 << 32 << 4;
    QTest::newRow("4: 32 px, 256 colours") << 3 << 32 << 8;
    QTest::newRow("5: 16 px, 32 bits with alpha") << 4 << 16 << 32;
    QTest::newRow("6: 32 px, 32 bits with alpha") << 5 << 32 << 32;
}

void tst_ResourceFiles::iconImages()
{
    QFETCH(int, index);
    QFETCH(int, size);
    QFETCH(int, bitCount);

    const QByteArray bytes = ReadResource(QStringLiteral("icon/project1.ico"));
    const IcoDirectory directory = IcoDirectory::Read(bytes);
    QCOMPARE(directory.reserved, 0);
    QCOMPARE(directory.type, 1);
    // Has to hold before at(index) below, which needs an index inside the list; the rows use 0 to
    // 5.
    QCOMPARE(directory.entries.size(), 6);
    const IcoDirectory::Entry entry = directory.entries.at(index);
    QCOMPARE(entry.width, size);
    QCOMPARE(entry.height, size);
    QCOMPARE(entry.bitCount, bitCount);
    // The directory has one byte for this count, so 256 doesn't fit and is stored as 0; 32-bit
    // images have no palette and store 0 too.
    QCOMPARE(entry.colourCount, bitCount == 4 ? 16 : 0);
    QCOMPARE(entry.headerSize, 40);
    QCOMPARE(entry.dibWidth, size);
    QCOMPARE(entry.dibHeight, 2 * size); // colour image and AND mask
    QCOMPARE(entry.dibBitCount, bitCount);
    QCOMPARE(entry.compression, 0);

    // The resource holds header, palette, colour image and a 1-bit mask, nothing less.
    const int paletteBytes = bitCount <= 8 ? (1 << bitCount) * 4 : 0;
    // Mask rows are padded like colour rows: 16 pixels need two bytes at 1 bit each but take four.
    const int colourBytes = DibRowBytes(size, bitCount) * size;
    const int maskBytes = DibRowBytes(size, 1) * size;
    // For 16 px at 4 bits: 40 for the header, 16 * 4 = 64 for the palette, 8 * 16 = 128 for colour
    // and 4 * 16 = 64 for the mask, 296 in all.
    QCOMPARE(entry.bytesInResource, qint64(40 + paletteBytes + colourBytes + maskBytes));
    // Keeps the slices below at full length; a shorter mask would make mask.at() run past its end.
    QVERIFY(entry.offset + entry.bytesInResource <= bytes.size());

    // The mask marks the corners transparent and the picture opaque.
    const QByteArray mask = bytes.mid(entry.offset + 40 + paletteBytes + colourBytes, maskBytes);
    // Counts the set mask bits, which mean transparent. Only the total matters, so it makes no
    // difference that DIB rows are stored bottom-up.
    int transparent = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const auto maskByte =
                static_cast<unsigned char>(mask.at(y * DibRowBytes(size, 1) + x / 8));
            // The leftmost pixel is in the highest bit: x = 10 reads byte 1 of the row and shifts
            // it by 5.
            transparent += (maskByte >> (7 - x % 8)) & 1;
        }
    }
    QVERIFY2(transparent > 0, "the mask hides nothing");
    QVERIFY2(transparent < size * size, "the mask hides everything");
    if (bitCount == 32) {
        const QByteArray colour = bytes.mid(entry.offset + 40, colourBytes);
        int soft = 0;
        int clear = 0;
        // A 32-bit pixel is stored as blue, green, red, alpha, so alpha is at bytes 3, 7, 11 and
        // so on.
        for (qsizetype at = 3; at < colour.size(); at += 4) {
            const int alpha = static_cast<unsigned char>(colour.at(at));
            // Values strictly between 0 and 255 show real blending; a mask turned into alpha would
            // give only the two extremes.
            soft += alpha > 0 && alpha < 255;
            clear += alpha == 0;
        }
        QVERIFY2(clear > 0, "no transparent pixels");
        QVERIFY2(soft > 0, "no soft edges or shadow");
    }

    // Decodes the same image through Qt, which checks that its numbering agrees with the
    // directory's and that the image can be read, not just parsed.
    QImageReader reader(ResourcePath(QStringLiteral("icon/project1.ico")));
    QCOMPARE(reader.imageCount(), 6);
    QVERIFY(reader.jumpToImage(index));
    QCOMPARE(reader.read().size(), QSize(size, size));
}

// Runs without a GUI application object, so no display is needed; decoding into QImage works
// without one.
QTEST_GUILESS_MAIN(tst_ResourceFiles)
#include "tst_ResourceFiles.moc"
