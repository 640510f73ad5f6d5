#pragma once

#include "SettingsLocation.h"

#include <QString>

// The test of a typed text against the login password, held only as the Argon2id digest
// in the setting AccessPasswordDigest. The setting is read afresh at each test; when no
// settings file holds it, the digest of the demonstration password serves.
class PasswordCheck
{
public:
    explicit PasswordCheck(SettingsLocation location = SettingsLocation::Default());

    // Whether the whole of typedText, as text, is the password. Raises Exception, naming
    // the setting and its file, when the setting is there but can't be read or used.
    bool Matches(const QString &typedText) const;

    // Whether no settings file holds the setting, so that the demonstration password is
    // the password. False too when a file can't be read: then nothing matches.
    bool DemonstrationDigestInForce() const;

    // The line for standard error at start-up while the demonstration password is in force.
    static QString DemonstrationNotice();

private:
    QByteArray DigestInForce() const;

    SettingsLocation location;
};
