#pragma once

#include "SecretBuffer.h"
#include "SettingsLocation.h"
#include "services/DigestVerifier.h"

#include <QString>

#include <optional>

// The test of a typed text against the login password, held only as the Argon2id digest
// in the setting AccessPasswordDigest. The setting is read afresh at each test; when no
// settings file holds it, the digest of the demonstration password serves. A settings file
// that is there but can't be read, taken apart or used fails every test. A check keeps its
// last answer: asked again about the same text while the same digest is in force, it gives
// it without a second verification, which takes a tenth of a second and 64 MiB.
class PasswordCheck
{
public:
    // Verifies with Argon2id.
    explicit PasswordCheck(SettingsLocation location = SettingsLocation::Default());
    // Verifies with verifier, which must outlive the check.
    PasswordCheck(SettingsLocation location, const DigestVerifier &verifier);
    // A copy checks the same location with the same verifier, and starts without an answer
    // of its own.
    PasswordCheck(const PasswordCheck &other) : location(other.location), verifier(other.verifier)
    {}
    PasswordCheck &operator=(const PasswordCheck &) = delete;

    // Whether the whole of typedText, as text, is the password. Raises Exception, naming
    // the setting and its file, when the setting is there but can't be read or used.
    bool Matches(const QString &typedText) const;

    // The line for standard error at start-up: the demonstration notice while that password
    // is in force, the problem (never the digest) while no password can match; none when the
    // user's own password is in force.
    std::optional<QString> StartupNotice() const;

    static QString DemonstrationNotice();

private:
    struct Answer
    {
        QByteArray digest;
        SecretBuffer typed;
        bool matched;
    };

    QByteArray DigestInForce() const;
    // The stored digest, once it is known to be usable; none when no file holds one.
    std::optional<QByteArray> UsableStoredDigest() const;

    SettingsLocation location;
    const DigestVerifier *verifier;
    mutable std::optional<Answer> last;
};
