#include "SecretUtf8.h"

#include <QStringEncoder>

#include <sodium.h>

// The text is encoded straight into a buffer of its worst-case size, so that no
// reallocation leaves a copy of it behind.
SecretUtf8::SecretUtf8(QStringView text)
{
    QStringEncoder encoder(QStringEncoder::Utf8);
    buffer.resize(encoder.requiredSpace(text.size()));
    length = encoder.appendToBuffer(buffer.data(), text) - buffer.data();
}

// Freed memory keeps its bytes until reused, where a core dump, the swap or a stray read
// could find the password. sodium_memzero() is not optimised away as a memset() before a
// free may be.
SecretUtf8::~SecretUtf8()
{
    sodium_memzero(buffer.data(), buffer.size());
}
