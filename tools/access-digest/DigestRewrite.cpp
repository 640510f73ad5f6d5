/*
 * Parses the old text, puts the digest in and checks the result against the old settings, so that
 * each refusal carries a reason and no text.
 */
#include "DigestRewrite.h"

#include "ProblemText.h"
#include "ReadBack.h"
#include "SettingsText.h"

DigestRewrite DigestRewrite::Of(const QByteArray &bytes, const QByteArray &digest)
{
    const SettingsText text = SettingsText::Parse(bytes, "AccessPasswordDigest");
    if (text.Problem() && text.Problem()->kind != SettingsProblem::Kind::Empty)
        return {{}, ProblemText(*text.Problem())};
    QByteArray written = text.WithValue(digest);
    // Compared with text, which still describes the settings before the change.
    if (std::optional<QString> fault = ReadBackFault(text, written, digest))
        return {{}, std::move(fault)};
    return {std::move(written), std::nullopt};
}
