#include "PasswordDigest.h"

#include "Exception.h"

namespace PasswordDigest {

void InitSodium()
{
    // sodium_init() picks its implementations and seeds its generator once for the whole
    // process; its answer is kept from the first call.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw Exception(QStringLiteral("La bibliothèque libsodium n'a pas pu être initialisée"));
}

QByteArray Make(QByteArrayView password, Cost cost)
{
    InitSodium();
    char digest[crypto_pwhash_STRBYTES];
    const int made =
        crypto_pwhash_str(digest, password.data(), password.size(), cost.opslimit, cost.memlimit);
    if (made != 0)
        throw Exception(QStringLiteral("Pas assez de mémoire pour calculer l'empreinte"));
    return QByteArray(digest);
}

bool IsArgon2id(const QByteArray &digest)
{
    InitSodium();
    // libsodium reads the string up to its first NUL; a digest with one inside it is not
    // the one the setting holds. Checking whether it needs a new cost parses it in full,
    // and only as Argon2id: the other kinds that crypto_pwhash_str_verify takes fail here.
    return !digest.contains('\0') &&
           crypto_pwhash_argon2id_str_needs_rehash(digest.constData(), crypto_pwhash_OPSLIMIT_MIN,
                                                   crypto_pwhash_MEMLIMIT_MIN) >= 0;
}

bool Verify(const QByteArray &digest, QByteArrayView password)
{
    return IsArgon2id(digest) &&
           crypto_pwhash_str_verify(digest.constData(), password.data(), password.size()) == 0;
}

} // namespace PasswordDigest
