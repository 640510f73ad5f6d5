#pragma once

#include "DigestVerifier.h"
#include "SecretBuffer.h"
#include "SettingsLocation.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The test of a typed text against the login password, held only as the Argon2id digest
// in the setting AccessPasswordDigest; when no settings file holds it, the digest of the
// demonstration password serves. A settings file that is there but can't be read, taken apart
// or used fails every test.
//
// A check reads the setting once, at its first question, and keeps what it found, the digest
// in force or why there can be none, for every later one: the program makes a check for each
// click, whose two tests must agree even when the file is replaced between them. It keeps its
// last answer too: asked again about the same text, it gives it without a second
// verification, which takes a tenth of a second and 64 MiB.
class PasswordCheck
{
public:
    // Verifies with Argon2id.
    explicit PasswordCheck(SettingsLocation location = SettingsLocation::Default());
    // Verifies with verifier, which must outlive the check.
    PasswordCheck(SettingsLocation location, const DigestVerifier &verifier);
    // A copy checks the same location with the same verifier, and starts afresh: it reads the
    // setting itself and has no answer yet.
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
    // What the settings files said when the check first looked: the stored digest, once it
    // is known to be usable (none when no file holds one), or why none can be used.
    struct Reading
    {
        std::optional<QByteArray> stored;
        std::optional<QString> failure;
    };

    struct Answer
    {
        SecretBuffer typed;
        bool matched;
    };

    const Reading &TakenReading() const;
    static Reading Read(const SettingsLocation &location);
    QByteArray DigestInForce() const;
    // Raises the reading's failure, if it has one.
    std::optional<QByteArray> UsableStoredDigest() const;

    SettingsLocation location;
    const DigestVerifier *verifier;
    mutable std::optional<Reading> reading;
    mutable std::optional<Answer> last;
};
