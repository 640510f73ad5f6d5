#include "PasswordCheck.h"

#include "Argon2idVerifier.h"
#include "PasswordDigest.h"
#include "SecretBuffer.h"
#include "StoredDigest.h"
#include "components/Exception.h"
#include "texts/PlatformTexts.h"

#include <utility>

namespace {

// The digest of the demonstration password, made by access-digest at libsodium's
// interactive cost (64 MiB, 2 passes).
constexpr char DemonstrationDigest[] = "$argon2id$v=19$m=65536,t=2,p=1$GFOU6y+DRHeqXek/"
                                       "ia8WSg$QctVmpHg2MpfepTLvjGQ+e/KxeIBjcbplHfv5MosrIU";

const DigestVerifier &Argon2id()
{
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
    if (last && last->digest == digest && last->typed.Bytes() == typed.Bytes())
        return last->matched;
    const bool matched = verifier->Verify(digest, typed.Bytes());
    // Braces, not parentheses: Clang 14, which the naming check parses with, has no
    // aggregate initialisation from a parenthesised list.
    last.emplace(Answer{digest, std::move(typed), matched});
    return matched;
}

bool PasswordCheck::DemonstrationDigestInForce() const
{
    try {
        return !UsableStoredDigest();
    } catch (const Exception &) {
        return false;
    }
}

std::optional<QString> PasswordCheck::StartupNotice() const
{
    try {
        if (UsableStoredDigest())
            return std::nullopt;
        return DemonstrationNotice();
    } catch (const Exception &failure) {
        return QStringLiteral("Project1: ") + PlatformTexts::NoPasswordAccepted(failure.Message());
    }
}

QString PasswordCheck::DemonstrationNotice()
{
    return QStringLiteral("Project1: no AccessPasswordDigest is set; the demonstration password "
                          "is in force. Set your own with access-digest --write.");
}

QByteArray PasswordCheck::DigestInForce() const
{
    return UsableStoredDigest().value_or(QByteArray(DemonstrationDigest));
}

std::optional<QByteArray> PasswordCheck::UsableStoredDigest() const
{
    const std::optional<StoredDigest> stored = StoredDigest::Read(location);
    if (!stored)
        return std::nullopt;
    QByteArray digest = stored->value.toUtf8();
    if (!PasswordDigest::IsArgon2id(digest))
        throw Exception(PlatformTexts::SettingNotArgon2id(stored->file));
    if (!PasswordDigest::IsWithinMaximumCost(digest))
        throw Exception(PlatformTexts::SettingTooCostly(stored->file));
    return digest;
}
