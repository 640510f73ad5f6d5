// Takes any bytes for a settings file and writes a new digest into it as access-digest does:
// a file that access-digest takes apart must, once written, be one that the program reads,
// with the new digest and every other setting as it was.
#include "DigestRewrite.h"
#include "FuzzFailure.h"
#include "SettingsFile.h"
#include "SettingsLines.h"
#include "SettingsText.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

const QByteArray Key = "AccessPasswordDigest";
// A digest as access-digest makes one, of the password "fuzz".
const QByteArray NewDigest = "$argon2id$v=19$m=65536,t=2,p=1$/C5arAwfMwKRzionC03MBQ$Lw4j2N+9AlfKWR"
                             "pf1CVC6L0KEmSpXb/pQnNoOBmChy4";

// The settings but the general digest, which the write replaces or adds.
QList<SettingsLine> OtherSettings(const QByteArray &text)
{
    QList<SettingsLine> settings = SettingsLines(text);
    settings.removeIf([](const SettingsLine &setting) {
        return setting.section == "General" && setting.name == Key;
    });
    return settings;
}

// The file as access-digest writes it, none when it refuses and leaves the old one as it was.
// What the tool reads back before it writes is its own check; the fuzzer's comparison of the
// other settings is another, made by a reading of the lines of its own.
std::optional<QByteArray> Written(const QByteArray &bytes)
{
    DigestRewrite rewrite = DigestRewrite::Of(bytes, NewDigest);
    if (rewrite.refusal)
        return std::nullopt;
    return std::move(rewrite.text);
}

[[noreturn]] void Refute(const QByteArray &what, const QByteArray &written)
{
    FuzzFailure("the written file " + what, written);
}

} // namespace

// NOLINTNEXTLINE(readability-identifier-naming): libFuzzer's name
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (bytes.size() > SettingsFile::MaximumSize)
        return 0; // neither reads it
    const std::optional<QByteArray> file = Written(bytes);
    if (!file)
        return 0;
    const QByteArray &written = *file;
    if (written.size() > SettingsFile::MaximumSize)
        Refute("is larger than the program reads", written);
    const SettingsText read = SettingsText::Parse(written, Key);
    if (read.Problem())
        Refute("is refused, at line " + QByteArray::number(read.Problem()->line), written);
    if (!read.Found() || read.Found()->value != NewDigest)
        Refute("has not the new digest", written);
    if (OtherSettings(written) != OtherSettings(bytes))
        Refute("has other settings changed", written);
    return 0;
}
