/*
 * Keeps the bytes in one heap block that grows as needed, and overwrites a block with zeros before
 * it is freed.
 */
#include "SecretBuffer.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include <sodium.h>

// Leaves other with no block and zero sizes, so its destructor wipes nothing.
SecretBuffer::SecretBuffer(SecretBuffer &&other) noexcept
    : data(std::move(other.data)), capacity(std::exchange(other.capacity, 0)),
      size(std::exchange(other.size, 0))
{}

SecretBuffer::~SecretBuffer()
{
    // Wipes the whole capacity, not just size.
    sodium_memzero(data.get(), capacity);
}

void SecretBuffer::Append(const char *bytes, size_t count)
{
    if (count == 0)
        return;
    if (size + count > capacity) {
        // Appending 300 bytes to a full 256 gives max(556, 512, 256) = 556.
        const size_t larger = std::max({size + count, 2 * capacity, size_t(256)});
        auto moved = std::make_unique_for_overwrite<char[]>(larger);
        // The first buffer has nothing to move, and memcpy() takes no null pointer, even
        // for no bytes.
        if (data) {
            std::memcpy(moved.get(), data.get(), size);
            // Must come before the assignment below, which frees the old block.
            sodium_memzero(data.get(), capacity);
        }
        data = std::move(moved);
        capacity = larger;
    }
    std::memcpy(data.get() + size, bytes, count);
    size += count;
}
