#pragma once

#include "Interrupted.h"
#include "SecretBuffer.h"

#include <cstddef>

// Far more than anyone types; the limit keeps endless input from filling the memory.
inline constexpr size_t MaximumPasswordLength = 4096;

// The password that access-digest is to digest, read from a file descriptor: from a terminal
// twice and without echo, otherwise its first line. The line ends at LF, CR LF or CR, which is
// dropped, and nothing else. Raises Exception when the password is empty, longer than
// MaximumPasswordLength bytes, not UTF-8 (the program feeds typed texts to the digest as UTF-8),
// holds a control character other than the tab (which no key types at the login window), or
// is typed differently the second time; raises Interrupted when a signal to end the program
// comes while the terminal waits.
SecretBuffer ReadPassword(int fd);
