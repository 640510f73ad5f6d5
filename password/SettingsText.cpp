#include "SettingsText.h"

#include "NearMissName.h"

struct SettingsText::Line
{
    int number;
    qsizetype begin;
    qsizetype end; // before the line end
    qsizetype next;
    QByteArray text;
};

namespace {

const QByteArray ByteOrderMark = "\xEF\xBB\xBF";

// Control characters, a NUL among them, are taken for binary garbage, as are bytes that are
// not UTF-8.
bool IsText(const QByteArray &text)
{
    for (const char byte : text) {
        const auto code = static_cast<unsigned char>(byte);
        if ((code < 0x20 && code != '\t') || code == 0x7F)
            return false;
    }
    return text.isValidUtf8();
}

QByteArray Unquoted(const QByteArray &value)
{
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        return value.sliced(1, value.size() - 2);
    return value;
}

// The line end that the file's first line has; LF when it has none.
QByteArray FirstLineEnd(const QByteArray &bytes)
{
    const qsizetype newline = bytes.indexOf('\n');
    return newline > 0 && bytes[newline - 1] == '\r' ? QByteArray("\r\n") : QByteArray("\n");
}

} // namespace

SettingsText SettingsText::Parse(const QByteArray &bytes, const QByteArray &key)
{
    SettingsText text;
    text.bytes = bytes;
    text.key = key;
    text.lineEnd = FirstLineEnd(bytes);
    // QSettings skips the mark too; read as part of the first key, it would hide that key.
    text.textStart = bytes.startsWith(ByteOrderMark) ? ByteOrderMark.size() : 0;
    qsizetype begin = text.textStart;
    for (int number = 1; begin < bytes.size() && !text.problem; ++number) {
        const qsizetype newline = bytes.indexOf('\n', begin);
        const qsizetype next = newline < 0 ? bytes.size() : newline + 1;
        qsizetype end = newline < 0 ? bytes.size() : newline;
        if (end > begin && bytes[end - 1] == '\r')
            --end;
        text.Take({number, begin, end, next, bytes.sliced(begin, end - begin)});
        begin = next;
    }
    // Nothing writes an empty file on purpose: it is rather a write cut short, and a fallback
    // to the next file, or to the demonstration password, would be no answer to it.
    if (!text.problem && text.onlyBlank)
        text.problem = SettingsProblem{SettingsProblem::Kind::Empty};
    return text;
}

void SettingsText::Take(const Line &line)
{
    if (!IsText(line.text))
        return Fail(SettingsProblem::Kind::NotText, line.number);
    const QByteArray trimmed = line.text.trimmed();
    if (trimmed.isEmpty())
        return;
    onlyBlank = false;
    if (trimmed.startsWith(';') || trimmed.startsWith('#'))
        return;
    if (trimmed.startsWith('['))
        return TakeHeader(line, trimmed);
    const qsizetype equals = trimmed.indexOf('=');
    const QByteArray name = equals < 0 ? QByteArray() : trimmed.first(equals).trimmed();
    if (name.isEmpty())
        return Fail(SettingsProblem::Kind::MalformedLine, line.number);
    TakeSetting(line, name, trimmed.sliced(equals + 1).trimmed());
}

void SettingsText::TakeHeader(const Line &line, const QByteArray &text)
{
    if (!text.endsWith(']'))
        return Fail(SettingsProblem::Kind::MalformedLine, line.number);
    header = text;
    inGeneral = text == "[General]";
    nearMissHeader.reset();
    if (!inGeneral && NearMissName::Is(text.sliced(1, text.size() - 2), "General"))
        nearMissHeader = line.number;
    if (!firstHeader)
        firstHeader = line.begin;
    if (inGeneral && !afterGeneralHeader)
        afterGeneralHeader = line.next;
}

void SettingsText::TakeSetting(const Line &line, const QByteArray &name, const QByteArray &value)
{
    entries.append({header, name, value});
    if (inGeneral)
        return TakeGeneralSetting(line, name, value);
    if (nearMissHeader && (name == key || NearMissName::Is(name, key)))
        Fail(SettingsProblem::Kind::NearMissHeader, line.number, *nearMissHeader,
             NearMissName::Shown(header));
}

void SettingsText::TakeGeneralSetting(const Line &line, const QByteArray &name,
                                      const QByteArray &value)
{
    afterGeneralSetting = line.next;
    if (NearMissName::Is(name, key))
        return Fail(SettingsProblem::Kind::NearMissKey, line.number, 0, NearMissName::Shown(name));
    if (name != key)
        return;
    if (found)
        return Fail(SettingsProblem::Kind::DuplicateSetting, found->line, line.number);
    found = Setting{line.begin, line.end, line.number, Unquoted(value)};
}

void SettingsText::Fail(SettingsProblem::Kind kind, int line, int otherLine, const QString &subject)
{
    problem = SettingsProblem{kind, 0, line, otherLine, subject};
}

QByteArray SettingsText::WithValue(const QByteArray &value) const
{
    const QByteArray setting = key + "=\"" + value + '"';
    QByteArray result = bytes;
    if (found)
        return result.replace(found->begin, found->end - found->begin, setting);
    const qsizetype at = afterGeneralSetting.value_or(
        afterGeneralHeader.value_or(firstHeader.value_or(bytes.size())));
    // Only the file's last line may lack its line end. One that ends in a lone CR, which the
    // reading takes for its line end, has a CR LF cut short or an old Mac line end: an LF
    // completes it, where another line end would leave a CR within the line.
    QByteArray before;
    if (at > textStart && bytes[at - 1] != '\n')
        before = bytes[at - 1] == '\r' ? QByteArray("\n") : lineEnd;
    return result.insert(at, before + setting + lineEnd);
}
