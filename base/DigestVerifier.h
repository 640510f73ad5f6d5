#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The verification of a password against the digest it is kept as, a tenth of a second
// and 64 MiB each time. The password library gives the real one; tests put one of their
// own in its place, to count the verifications.
class DigestVerifier
{
public:
    virtual ~DigestVerifier() = default;
    // Whether password is the one digest was made from. Raises Exception when the
    // verification itself fails.
    virtual bool Verify(const QByteArray &digest, QByteArrayView password) const = 0;
};
