#pragma once

#include "SecretBuffer.h"

#include <cstddef>

// Far more than anyone types; the limit keeps endless input from filling the memory.
inline constexpr size_t MaximumPasswordLength = 4096;

// The password that access-digest is to digest, read from a file descriptor: from a terminal
// twice and without echo, otherwise its first line. The trailing newline is dropped and
// nothing else. Raises Exception when the password is empty, longer than MaximumPasswordLength
// bytes, not UTF-8 (the program feeds typed texts to the digest as UTF-8), or typed differently
// the second time; raises Interrupted when a signal to end the program comes while the
// terminal waits.
SecretBuffer ReadPassword(int fd);

struct Interrupted
{};
