#include "PasswordDigest.h"
#include "PasswordTexts.h"

#include "Exception.h"

#include <QRegularExpression>

#include <optional>

namespace PasswordDigest {

namespace {

// A digest taken apart: the cost, the salt and the hash that the password must give.
struct Parts
{
    Cost cost;
    QByteArray salt;
    QByteArray hash;
};

QByteArray FromBase64(const QString &text)
{
    const QByteArray ascii = text.toLatin1();
    QByteArray bytes(ascii.size(), Qt::Uninitialized);
    size_t length = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char *>(bytes.data()), bytes.size(),
                          ascii.constData(), ascii.size(), nullptr, &length, nullptr,
                          sodium_base64_VARIANT_ORIGINAL_NO_PADDING) != 0)
        return {};
    bytes.truncate(qsizetype(length));
    return bytes;
}

// The digest in the form libsodium writes: Argon2id version 1.3, one lane, a 16-byte salt.
// Anything else is refused rather than guessed at.
std::optional<Parts> Parse(const QByteArray &digest)
{
    static const QRegularExpression form(QStringLiteral(
        R"(^\$argon2id\$v=19\$m=(\d{1,10}),t=(\d{1,10}),p=1\$([A-Za-z0-9+/]+)\$([A-Za-z0-9+/]+)\z)"));
    if (digest.contains('\0'))
        return std::nullopt;
    const QRegularExpressionMatch match = form.match(QString::fromLatin1(digest));
    if (!match.hasMatch())
        return std::nullopt;
    Parts parts{{match.captured(2).toULongLong(), size_t(match.captured(1).toULongLong()) * 1024},
                FromBase64(match.captured(3)),
                FromBase64(match.captured(4))};
    if (parts.cost.opslimit < crypto_pwhash_OPSLIMIT_MIN ||
        parts.cost.memlimit < crypto_pwhash_MEMLIMIT_MIN ||
        parts.salt.size() != crypto_pwhash_SALTBYTES ||
        parts.hash.size() < qsizetype(crypto_pwhash_BYTES_MIN) || parts.hash.size() > 64)
        return std::nullopt;
    return parts;
}

bool WithinMaximumCost(const Cost &cost)
{
    return cost.memlimit <= MaximumCost.memlimit &&
           cost.memlimit / 1024 * cost.opslimit <=
               MaximumCost.memlimit / 1024 * MaximumCost.opslimit;
}

} // namespace

void InitSodium()
{
    // sodium_init() picks its implementations and seeds its generator once for the whole
    // process; its answer is kept from the first call.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw Exception(PasswordTexts::SodiumUnavailable());
}

QByteArray Make(QByteArrayView password, Cost cost)
{
    InitSodium();
    char digest[crypto_pwhash_STRBYTES];
    const int made =
        crypto_pwhash_str(digest, password.data(), password.size(), cost.opslimit, cost.memlimit);
    if (made != 0)
        throw Exception(PasswordTexts::NoMemoryToMakeDigest());
    return QByteArray(digest);
}

bool IsArgon2id(const QByteArray &digest)
{
    return Parse(digest).has_value();
}

bool IsWithinMaximumCost(const QByteArray &digest)
{
    const std::optional<Parts> parts = Parse(digest);
    return parts && WithinMaximumCost(parts->cost);
}

bool Verify(const QByteArray &digest, QByteArrayView password)
{
    InitSodium();
    const std::optional<Parts> parts = Parse(digest);
    if (!parts || !WithinMaximumCost(parts->cost))
        return false;
    // The hash is made again from the digest's salt and cost rather than through
    // crypto_pwhash_str_verify(), which answers -1 alike for another password and for a
    // failure such as memory that can't be had; a failure must not pass for a mismatch.
    QByteArray hash(parts->hash.size(), Qt::Uninitialized);
    if (crypto_pwhash(
            // libsodium takes no null pointer, even for an empty password.
            reinterpret_cast<unsigned char *>(hash.data()), hash.size(),
            password.isEmpty() ? "" : password.data(), password.size(),
            reinterpret_cast<const unsigned char *>(parts->salt.constData()), parts->cost.opslimit,
            parts->cost.memlimit, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw Exception(PasswordTexts::NoMemoryToVerify());
    const bool same = sodium_memcmp(hash.constData(), parts->hash.constData(), hash.size()) == 0;
    sodium_memzero(hash.data(), hash.size());
    return same;
}

} // namespace PasswordDigest
