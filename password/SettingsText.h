#pragma once

#include "SettingsProblem.h"

#include <QByteArray>

#include <optional>

// A settings file's text in the INI form that QSettings writes and people write by hand:
// "key=value" lines, "[Section]" headers, blank lines and comment lines that start with ';' or
// '#', LF or CR LF line ends, and an optional UTF-8 byte-order mark. The settings before any
// header and under [General] are the general ones. A value may stand in double quotes, which
// are not part of it; no escape is read, as the digest needs none.
//
// The text is taken apart for one key: the program and access-digest both read it here, so
// that they agree on what the file says.
class SettingsText
{
public:
    // The key's general setting: its line's place in the bytes, without the line end.
    struct Setting
    {
        qsizetype begin;
        qsizetype end;
        int line;
        QByteArray value;
    };

    static SettingsText Parse(const QByteArray &bytes, const QByteArray &key);

    // Why the bytes are no such text, are empty, or set the key twice in the general section
    // (which of the two holds is anyone's guess); none when the text can be used.
    const std::optional<SettingsProblem> &Problem() const { return problem; }
    // None when the general section doesn't set the key.
    const std::optional<Setting> &Found() const { return found; }

    // The bytes with the key set to value, quoted as QSettings writes it, and every other byte
    // kept: the key's line replaced, or else a line added after the general section's last
    // setting; when it has none, after the first [General] header, or else before the first
    // header, or at the end. No header is added, as the settings before any header are the
    // general ones.
    QByteArray WithValue(const QByteArray &value) const;

private:
    struct Line;

    void Take(const Line &line);
    void TakeHeader(const Line &line, const QByteArray &header);
    void TakeGeneralSetting(const Line &line, const QByteArray &name, const QByteArray &value);
    void Fail(SettingsProblem::Kind kind, int line, int otherLine = 0);

    QByteArray bytes;
    QByteArray key;
    std::optional<SettingsProblem> problem;
    std::optional<Setting> found;
    QByteArray lineEnd = "\n";
    qsizetype textStart = 0;
    bool inGeneral = true;
    bool onlyBlank = true;
    std::optional<qsizetype> afterGeneralSetting;
    std::optional<qsizetype> afterGeneralHeader;
    std::optional<qsizetype> firstHeader;
};
