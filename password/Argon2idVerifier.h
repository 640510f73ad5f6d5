/*
 * Adapts PasswordDigest::Verify() to the DigestVerifier interface: false means a mismatch or an
 * unusable digest, an Exception a failed computation.
 */
#pragma once

#include "DigestVerifier.h"
#include "PasswordDigest.h"

// The program's verification: Argon2id, through libsodium.
class Argon2idVerifier : public DigestVerifier
{
public:
    bool Verify(const QByteArray &digest, QByteArrayView password) const override
    {
        return PasswordDigest::Verify(digest, password);
    }
};
