/*
 * Keeps secret bytes in one heap block, wiped over its whole capacity before it is freed, whether
 * by growth or destruction.
 */
#include "SecretBuffer.h"

#include <QStringEncoder>

#include <algorithm>
#include <cstring>
#include <utility>

#include <sodium.h>

// The source is left with a null block and zero capacity, so its destructor wipes nothing.
SecretBuffer::SecretBuffer(SecretBuffer &&other) noexcept
    : data(std::move(other.data)), capacity(std::exchange(other.capacity, 0)),
      size(std::exchange(other.size, 0))
{}

SecretBuffer::~SecretBuffer()
{
    sodium_memzero(data.get(), capacity);
}

SecretBuffer SecretBuffer::Utf8Of(QStringView text)
{
    SecretBuffer buffer;
    if (text.isEmpty())
        return buffer;
    QStringEncoder encoder(QStringEncoder::Utf8);
    buffer.Reserve(size_t(encoder.requiredSpace(text.size())));
    // appendToBuffer() checks no bounds, hence the room reserved first; it returns the end of what
    // it wrote.
    buffer.size = size_t(encoder.appendToBuffer(buffer.data.get(), text) - buffer.data.get());
    return buffer;
}

void SecretBuffer::Append(const char *bytes, size_t count)
{
    if (count == 0)
        return;
    // Doubling keeps moves rare: 250 bytes held in 256, plus 10, gives 512.
    if (size + count > capacity)
        Reserve(std::max({size + count, 2 * capacity, size_t(256)}));
    std::memcpy(data.get() + size, bytes, count);
    size += count;
}

void SecretBuffer::Reserve(size_t needed)
{
    if (needed <= capacity)
        return;
    auto moved = std::make_unique_for_overwrite<char[]>(needed);
    // The first buffer has nothing to move, and memcpy() takes no null pointer, even for
    // no bytes.
    if (data) {
        std::memcpy(moved.get(), data.get(), size);
        sodium_memzero(data.get(), capacity);
    }
    data = std::move(moved);
    capacity = needed;
}
