#include "SettingsLines.h"

// The lines as SettingsText splits them: at LF, with one CR before it dropped, after an
// optional UTF-8 byte-order mark. Headers and settings are trimmed; comments and blank lines
// hold none.
QList<SettingsLine> SettingsLines(const QByteArray &text)
{
    QList<SettingsLine> settings;
    QByteArray section = "General";
    const QByteArray body = text.startsWith("\xEF\xBB\xBF") ? text.sliced(3) : text;
    for (QByteArray line : body.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            section = line.sliced(1, line.size() - 2);
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        settings.append({section, line.first(equals).trimmed(), line.sliced(equals + 1).trimmed()});
    }
    return settings;
}
