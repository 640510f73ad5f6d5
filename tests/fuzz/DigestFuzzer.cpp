// Takes any bytes for a stored digest. The checks may answer either way but must agree: a
// digest within the cost is Argon2id, and one that verifies is within the cost. Verifying
// makes the hash, so only digests that cost next to nothing are verified.
#include "Exception.h"
#include "FuzzFailure.h"
#include "PasswordDigest.h"

#include <QRegularExpression>

#include <cstddef>
#include <cstdint>

namespace {

// At most 64 KiB over at most four passes, libsodium's least being 8 KiB and one pass.
bool Cheap(const QByteArray &digest)
{
    static const QRegularExpression cost(QStringLiteral(R"(\$m=(\d{1,5}),t=(\d)[,$])"));
    const QRegularExpressionMatch match = cost.match(QString::fromLatin1(digest));
    return match.hasMatch() && match.captured(1).toInt() <= 64 && match.captured(2).toInt() <= 4;
}

} // namespace

// NOLINTNEXTLINE(readability-identifier-naming): libFuzzer's name
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray digest(reinterpret_cast<const char *>(data), qsizetype(size));
    const bool argon2id = PasswordDigest::IsArgon2id(digest);
    const bool withinCost = PasswordDigest::IsWithinMaximumCost(digest);
    if (withinCost && !argon2id)
        FuzzFailure("a digest within the cost that is not Argon2id", digest);
    if (!argon2id || !Cheap(digest))
        return 0;
    try {
        if (PasswordDigest::Verify(digest, "0123456789") && !withinCost)
            FuzzFailure("a digest beyond the cost verifies", digest);
    } catch (const Exception &failure) {
        FuzzFailure("verifying a cheap digest fails: " + failure.Message().toUtf8(), digest);
    }
    return 0;
}
