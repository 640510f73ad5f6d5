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

// Readies libsodium; raises Exception when it can't be.
void InitSodium();

// A fresh digest of password, with a random salt; raises Exception when libsodium fails.
QByteArray Make(QByteArrayView password, Cost cost = InteractiveCost);

// Whether digest is an Argon2id string that libsodium can verify against.
bool IsArgon2id(const QByteArray &digest);

// Whether password is the one digest was made from. False also when digest can't be used.
bool Verify(const QByteArray &digest, QByteArrayView password);

} // namespace PasswordDigest
