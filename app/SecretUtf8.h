#pragma once

#include <QByteArrayView>
#include <QStringView>

#include <vector>

// The UTF-8 bytes of a secret text, in a buffer that is wiped when it goes.
class SecretUtf8
{
public:
    explicit SecretUtf8(QStringView text);
    ~SecretUtf8();
    SecretUtf8(const SecretUtf8 &) = delete;
    SecretUtf8 &operator=(const SecretUtf8 &) = delete;

    QByteArrayView Bytes() const { return QByteArrayView(buffer.data(), length); }

private:
    std::vector<char> buffer;
    qsizetype length = 0;
};
