#include "FuzzFailure.h"

#include <cstdio>
#include <cstdlib>

void FuzzFailure(const QByteArray &what, const QByteArray &bytes)
{
    // libFuzzer keeps the input whole; this is for the reader of the report.
    constexpr qsizetype shown = 1024;
    std::fprintf(stderr, "\n%s\n  bytes (hex, %lld in all): %s%s\n", what.constData(),
                 static_cast<long long>(bytes.size()),
                 bytes.first(qMin(shown, bytes.size())).toHex().constData(),
                 bytes.size() > shown ? " ..." : "");
    std::abort();
}
