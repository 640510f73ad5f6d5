#pragma once

#include <QByteArrayView>
#include <QStringView>

#include <cstddef>
#include <memory>

// The bytes of a password, wiped when they go and each time they move to a larger buffer:
// freed memory keeps its bytes until reused, where a core dump, the swap or a stray read
// could find them. sodium_memzero() is not optimised away as a memset() before a free may be.
class SecretBuffer
{
public:
    SecretBuffer() = default;
    SecretBuffer(SecretBuffer &&other) noexcept;
    ~SecretBuffer();
    SecretBuffer(const SecretBuffer &) = delete;
    SecretBuffer &operator=(const SecretBuffer &) = delete;
    SecretBuffer &operator=(SecretBuffer &&) = delete;

    // The UTF-8 bytes of a text, encoded straight into a buffer of their largest size, so
    // that no growing leaves a copy behind.
    static SecretBuffer Utf8Of(QStringView text);

    void Append(const char *bytes, size_t count);
    QByteArrayView Bytes() const { return QByteArrayView(data.get(), size); }

private:
    // Room for at least `needed` bytes, the ones held moved and their old place wiped.
    void Reserve(size_t needed);

    std::unique_ptr<char[]> data;
    size_t capacity = 0;
    size_t size = 0;
};
