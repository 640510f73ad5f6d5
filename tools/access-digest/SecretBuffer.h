#pragma once

#include <QByteArrayView>

#include <cstddef>
#include <memory>

// The bytes of a password, wiped when they go and each time they move to a larger buffer.
class SecretBuffer
{
public:
    SecretBuffer() = default;
    SecretBuffer(SecretBuffer &&other) noexcept;
    ~SecretBuffer();
    SecretBuffer(const SecretBuffer &) = delete;
    SecretBuffer &operator=(const SecretBuffer &) = delete;
    SecretBuffer &operator=(SecretBuffer &&) = delete;

    void Append(const char *bytes, size_t count);
    QByteArrayView Bytes() const { return QByteArrayView(data.get(), size); }

private:
    std::unique_ptr<char[]> data;
    size_t capacity = 0;
    size_t size = 0;
};
