#include "NearMissName.h"

#include <QList>
#include <QStringDecoder>

#include <unicode/uchar.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace NearMissName {

namespace {

constexpr qsizetype MostSlips = 2;

// QString::fromUtf8() drops a byte-order mark at the start, which is just what must show here.
QList<uint> CodePoints(const QByteArray &utf8)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return QString(decoder(utf8)).toUcs4();
}

bool IsUnseen(char32_t code)
{
    const auto point = static_cast<UChar32>(code);
    const auto type = static_cast<UCharCategory>(u_charType(point));
    return type == U_FORMAT_CHAR || type == U_CONTROL_CHAR ||
           u_hasBinaryProperty(point, UCHAR_WHITE_SPACE) ||
           u_hasBinaryProperty(point, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

std::u32string Folded(const QByteArray &utf8)
{
    std::u32string folded;
    for (const char32_t code : CodePoints(utf8)) {
        if (!IsUnseen(code))
            folded += char32_t(u_foldCase(static_cast<UChar32>(code), U_FOLD_CASE_DEFAULT));
    }
    return folded;
}

// The edit distance of a and b, the Levenshtein one, in characters.
qsizetype Distance(const std::u32string &a, const std::u32string &b)
{
    std::vector<qsizetype> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (size_t i = 1; i <= a.size(); ++i) {
        qsizetype diagonal = row[0];
        row[0] = qsizetype(i);
        for (size_t j = 1; j <= b.size(); ++j) {
            const qsizetype above = row[j];
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row.back();
}

} // namespace

bool Is(const QByteArray &written, const QByteArray &meant)
{
    if (written == meant)
        return false;
    const std::u32string folded = Folded(written);
    const std::u32string target = Folded(meant);
    // A name of quite another length is no slip; this keeps a long one from costing much.
    if (qsizetype(folded.size()) > qsizetype(target.size()) + MostSlips ||
        qsizetype(target.size()) > qsizetype(folded.size()) + MostSlips)
        return false;
    return Distance(folded, target) <= MostSlips;
}

QString Shown(const QByteArray &written)
{
    QString shown;
    for (const char32_t code : CodePoints(written)) {
        if (code != U' ' && IsUnseen(code))
            shown += QStringLiteral("<U+%1>").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper();
        else
            shown += QString::fromUcs4(&code, 1);
    }
    return shown;
}

} // namespace NearMissName
