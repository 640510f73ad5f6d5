/*
 * Decides whether a typed text is the password, going from the settings files through one kept
 * reading to the verifier. Matches() and StartupNotice() both start from TakenReading(), so
 * whichever comes first settles the digest for both. A failure is kept as text: StartupNotice()
 * words it, while Matches() raises it at each call. Both caches are filled inside const methods
 * without a lock, so calls on one check must not overlap between threads.
 */
#include "PasswordCheck.h"

#include "Argon2idVerifier.h"
#include "Exception.h"
#include "PasswordDigest.h"
#include "PasswordTexts.h"
#include "SecretBuffer.h"
#include "StoredDigest.h"

#include <utility>

namespace {

// The digest of the demonstration password, made by access-digest at libsodium's
// interactive cost (64 MiB, 2 passes).
constexpr char DemonstrationDigest[] = "$argon2id$v=19$m=65536,t=2,p=1$GFOU6y+DRHeqXek/"
                                       "ia8WSg$QctVmpHg2MpfepTLvjGQ+e/KxeIBjcbplHfv5MosrIU";

const DigestVerifier &Argon2id()
{
    // Static, because each check keeps only a pointer to its verifier.
    static const Argon2idVerifier verifier;
    return verifier;
}

} // namespace

PasswordCheck::PasswordCheck(SettingsLocation location)
    : PasswordCheck(std::move(location), Argon2id())
{}

PasswordCheck::PasswordCheck(SettingsLocation location, const DigestVerifier &verifier)
    : location(std::move(location)), verifier(&verifier)
{}

bool PasswordCheck::Matches(const QString &typedText) const
{
    const QByteArray digest = DigestInForce();
    SecretBuffer typed = SecretBuffer::Utf8Of(typedText);
    if (last && last->typed.Bytes() == typed.Bytes())
        return last->matched;
    // If this raises, last stays as it was, so the same text is verified again next time.
    const bool matched = verifier->Verify(digest, typed.Bytes());
    // Braces, not parentheses: Clang 14, which the naming check parses with, has no
    // aggregate initialisation from a parenthesised list.
    last.emplace(Answer{std::move(typed), matched});
    return matched;
}

std::optional<QString> PasswordCheck::StartupNotice() const
{
    // Tested first: a failed reading has no stored digest either, and would otherwise be announced
    // as the demonstration password.
    if (const std::optional<QString> &failure = TakenReading().failure)
        return QStringLiteral("Project1: ") + PasswordTexts::NoPasswordAccepted(*failure);
    if (TakenReading().stored)
        return std::nullopt;
    return DemonstrationNotice();
}

QString PasswordCheck::DemonstrationNotice()
{
    return QStringLiteral("Project1: no AccessPasswordDigest is set; the demonstration password "
                          "is in force. Set your own with access-digest --write.");
}

const PasswordCheck::Reading &PasswordCheck::TakenReading() const
{
    if (!reading)
        reading = Read(location);
    return *reading;
}

PasswordCheck::Reading PasswordCheck::Read(const SettingsLocation &location)
{
    try {
        const std::optional<StoredDigest> stored = StoredDigest::Read(location);
        if (!stored)
            return {};
        QByteArray digest = stored->value.toUtf8();
        // The form comes before the cost, since IsWithinMaximumCost() is also false for a digest
        // that can't be parsed.
        if (!PasswordDigest::IsArgon2id(digest))
            return {std::nullopt, PasswordTexts::SettingNotArgon2id(stored->file)};
        if (!PasswordDigest::IsWithinMaximumCost(digest))
            return {std::nullopt, PasswordTexts::SettingTooCostly(stored->file)};
        return {std::move(digest), std::nullopt};
    } catch (const Exception &failure) {
        return {std::nullopt, failure.Message()};
    }
}

QByteArray PasswordCheck::DigestInForce() const
{
    // A failed reading raises before value_or() can fall back to the demonstration digest.
    return UsableStoredDigest().value_or(QByteArray(DemonstrationDigest));
}

std::optional<QByteArray> PasswordCheck::UsableStoredDigest() const
{
    const Reading &taken = TakenReading();
    if (taken.failure)
        throw Exception(*taken.failure);
    return taken.stored;
}
