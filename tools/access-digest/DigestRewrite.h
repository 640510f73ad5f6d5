#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What access-digest writes in place of a settings file that held `bytes`: the digest in it,
// read back as the program reads it; or, where it refuses, why (the end of "cannot write to
// FILE: ..."), and the file is left as it was. An empty file is taken as one without
// settings: it has nothing to keep, and the digest mends it.
struct DigestRewrite
{
    QByteArray text;
    std::optional<QString> refusal;

    static DigestRewrite Of(const QByteArray &bytes, const QByteArray &digest);
};
