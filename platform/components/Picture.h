#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// A picture file (JPEG or BMP) carried by the program. It is decoded when it is
// first drawn, so that start-up pays only for reading its header.
class TPicture
{
public:
    // Raises when the bytes are no picture that can be decoded.
    void LoadFromBytes(const QByteArray &bytes, const QString &name);
    bool Empty() const { return bytes.isEmpty(); }
    QSize Size() const { return size; }
    const QImage &Image() const;
    // The decoded pixels let go; the next Image() decodes them again.
    void ForgetDecoded() { decoded = QImage(); }

private:
    QByteArray bytes;
    QSize size;
    mutable QImage decoded;
};
