/*
 * Reads a text as a 32-bit integer: ParseInteger skips blanks, takes the sign and picks the base
 * from the prefix, then DecimalValue or HexValue reads what is left. Each of them answers unfit
 * text with an empty optional, which StrToInt alone turns into EConvertError.
 */
#include "Conversions.h"
#include "texts/PlatformTexts.h"

#include "Exception.h"

#include <cstdint>
#include <optional>

namespace {

bool IsDecimalDigit(QChar c)
{
    // Only ASCII digits count; QChar::isDigit would let through the digits of other scripts too.
    return c >= u'0' && c <= u'9';
}

std::optional<int> HexDigitValue(QChar c)
{
    if (IsDecimalDigit(c))
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return std::nullopt;
}

std::optional<int> DecimalValue(QStringView digits, bool negative)
{
    if (digits.isEmpty())
        return std::nullopt;
    // The negative range reaches one further, so -2147483648 is read while 2147483648 is refused.
    // The test after each digit keeps the 64-bit value from overflowing, however long the text is.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t value = 0;
    for (const QChar c : digits) {
        if (!IsDecimalDigit(c))
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<int>(negative ? -value : value);
}

// Hexadecimal numbers take all 32 bits, so $FFFFFFFF is -1, as with Val.
std::optional<int> HexValue(QStringView digits, bool negative)
{
    if (digits.isEmpty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const QChar c : digits) {
        const std::optional<int> digit = HexDigitValue(c);
        if (!digit)
            return std::nullopt;
        value = value * 16 + static_cast<std::uint64_t>(*digit);
        if (value > 0xFFFFFFFFULL)
            return std::nullopt;
    }
    const auto bits = static_cast<std::uint32_t>(value);
    // The negation is done unsigned, where wrapping is defined: "-$1" gives 0xFFFFFFFF, which is
    // -1, and "-$FFFFFFFF" gives 1.
    return static_cast<int>(negative ? 0U - bits : bits);
}

std::optional<int> ParseInteger(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i < text.size() && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X'))
        return HexValue(text.mid(i + 1), negative);
    // A lone "0" fails the length test and goes on to the decimal reader. "0x" with nothing after
    // it leaves no digits and is refused.
    if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X'))
        return HexValue(text.mid(i + 2), negative);
    return DecimalValue(text.mid(i), negative);
}

} // namespace

int StrToInt(const QString &text)
{
    const std::optional<int> value = ParseInteger(text);
    if (!value)
        throw EConvertError(PlatformTexts::NotAnInteger(text));
    return *value;
}
