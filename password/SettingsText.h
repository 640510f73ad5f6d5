#pragma once

#include "SettingsProblem.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// A settings file's text in the INI form that QSettings writes and people write by hand:
// "key=value" lines, "[Section]" headers, blank lines and comment lines that start with ';' or
// '#', LF or CR LF line ends, and an optional UTF-8 byte-order mark. The settings before any
// header and under [General] are the general ones. A value may stand in double quotes, which
// are not part of it; no escape is read, as the digest needs none.
//
// The text is taken apart for one key: the program and access-digest both read it here, so
// that they agree on what the file says. A key in the general section that seems to mean that
// one (NearMissName), or the key under a header that seems to mean [General], makes the text
// unusable: read as another key, it would let the setting it was meant to be go unseen.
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

    // Any setting of the text, with its section's header as written ("[Window]"; empty before
    // the first header) and its value as written, quotes and all.
    struct Entry
    {
        QByteArray header;
        QByteArray name;
        QByteArray value;

        bool operator==(const Entry &) const = default;
    };

    static SettingsText Parse(const QByteArray &bytes, const QByteArray &key);

    // Why the bytes are no such text, are empty, set the key twice in the general section
    // (which of the two holds is anyone's guess), or hold a key or a header that seems to mean
    // the key or [General]; none when the text can be used.
    const std::optional<SettingsProblem> &Problem() const { return problem; }
    // None when the general section doesn't set the key.
    const std::optional<Setting> &Found() const { return found; }
    // Every setting up to the problem, if there is one, in the order of the lines.
    const QList<Entry> &Entries() const { return entries; }

    // The bytes with the key set to value, quoted as QSettings writes it, and every other byte
    // kept: the key's line replaced, or else a line added after the general section's last
    // setting; when it has none, after the first [General] header, or else before the first
    // header, or at the end. No header is added, as the settings before any header are the
    // general ones.
    QByteArray WithValue(const QByteArray &value) const;

private:
    struct Line;

    void Take(const Line &line);
    void TakeHeader(const Line &line, const QByteArray &text);
    void TakeSetting(const Line &line, const QByteArray &name, const QByteArray &value);
    void TakeGeneralSetting(const Line &line, const QByteArray &name, const QByteArray &value);
    void Fail(SettingsProblem::Kind kind, int line, int otherLine = 0, const QString &subject = {});

    QByteArray bytes;
    QByteArray key;
    std::optional<SettingsProblem> problem;
    std::optional<Setting> found;
    QList<Entry> entries;
    QByteArray header;
    // The line of the header, when it seems to mean [General] without being it.
    std::optional<int> nearMissHeader;
    QByteArray lineEnd = "\n";
    qsizetype textStart = 0;
    bool inGeneral = true;
    bool onlyBlank = true;
    std::optional<qsizetype> afterGeneralSetting;
    std::optional<qsizetype> afterGeneralHeader;
    std::optional<qsizetype> firstHeader;
};
