#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <sodium.h>

// Argon2id digests of passwords in libsodium's string form, which carries its own salt
// and cost. The password is given as bytes: the program feeds the typed text as UTF-8.
namespace PasswordDigest {

struct Cost
{
    unsigned long long opslimit;
    size_t memlimit;
};

// The cost of new digests: libsodium's limits for interactive logins.
inline constexpr Cost InteractiveCost{crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                      crypto_pwhash_MEMLIMIT_INTERACTIVE};

// The dearest digest that a check accepts: libsodium's moderate limits, 256 MiB and three
// passes over it, about a second here. Every check runs on the window thread, so a dearer
// digest would freeze the windows, and the signals that end the program, for that long.
inline constexpr Cost MaximumCost{crypto_pwhash_OPSLIMIT_MODERATE, crypto_pwhash_MEMLIMIT_MODERATE};

// Readies libsodium; raises Exception when it can't be.
void InitSodium();

// A fresh digest of password, with a random salt; raises Exception when libsodium fails.
QByteArray Make(QByteArrayView password, Cost cost = InteractiveCost);

// Whether digest is an Argon2id string in the form libsodium makes: version 1.3, one lane,
// a 16-byte salt.
bool IsArgon2id(const QByteArray &digest);
// Whether digest is Argon2id and asks for no more memory than MaximumCost, and no more
// passes over that much memory.
bool IsWithinMaximumCost(const QByteArray &digest);

// Whether password is the one digest was made from; false when digest is not Argon2id or
// costs too much. Raises Exception when the verification itself fails (the memory can't be
// had): that is no mismatch.
bool Verify(const QByteArray &digest, QByteArrayView password);

} // namespace PasswordDigest
