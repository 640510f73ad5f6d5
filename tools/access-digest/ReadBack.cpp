/*
 * Parses the new text afresh and compares it with the settings parsed from the old one. The checks
 * run from the size to the syntax, the digest and the other settings, and the first that fails
 * gives the message.
 */
#include "ReadBack.h"

#include "ProblemText.h"
#include "SettingsFile.h"

namespace {

const QByteArray Key = "AccessPasswordDigest";

// The settings but the general AccessPasswordDigest.
QList<SettingsText::Entry> Others(const SettingsText &text)
{
    QList<SettingsText::Entry> others;
    for (const SettingsText::Entry &entry : text.Entries()) {
        // Settings before any header belong to the general section just as those under [General]
        // do; the same name under [Window] is kept as another setting.
        const bool general = entry.header.isEmpty() || entry.header == "[General]";
        if (!general || entry.name != Key)
            others << entry;
    }
    return others;
}

} // namespace

std::optional<QString> ReadBackFault(const SettingsText &before, const QByteArray &written,
                                     const QByteArray &digest)
{
    // The program reads no file larger than this, whatever it holds.
    if (written.size() > SettingsFile::MaximumSize)
        return QStringLiteral("the new text would be larger than the %1 bytes that are read")
            .arg(SettingsFile::MaximumSize);
    const SettingsText after = SettingsText::Parse(written, Key);
    if (after.Problem())
        return QStringLiteral("the new text would not read back: %1")
            .arg(ProblemText(*after.Problem()));
    if (!after.Found() || after.Found()->value != digest)
        return QStringLiteral("the new text would not read back with the new digest");
    // The lists compare entry by entry in order, so a setting that is changed, moved, added or
    // lost shows here.
    if (Others(after) != Others(before))
        return QStringLiteral("the new text would not read back with the other settings as they "
                              "were");
    return std::nullopt;
}
