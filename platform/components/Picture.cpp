/*
 * Checks a picture's header on loading and keeps the encoded bytes, leaving the pixels to the
 * first Image() call.
 */
#include "Picture.h"

#include "Exception.h"
#include "texts/PlatformTexts.h"

#include <QBuffer>
#include <QImageReader>

void TPicture::LoadFromBytes(const QByteArray &data, const QString &name)
{
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer);
    const QSize pictureSize = reader.size();
    if (!reader.canRead() || !pictureSize.isValid())
        throw Exception(PlatformTexts::PictureUnreadable(name));
    // Reached only after the check, so a failed load changes nothing; clearing `decoded` keeps
    // Image() from returning the former picture.
    bytes = data;
    size = pictureSize;
    decoded = QImage();
}

const QImage &TPicture::Image() const
{
    if (decoded.isNull() && !bytes.isEmpty())
        decoded = QImage::fromData(bytes);
    return decoded;
}
