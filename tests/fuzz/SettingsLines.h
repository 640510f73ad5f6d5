#pragma once

#include <QByteArray>
#include <QList>

// Every setting of a settings text that SettingsText accepts, in order, with its section:
// what the round trip compares, as SettingsText itself only looks for one key. The general
// settings, before any header and under [General], have the section "General".
struct SettingsLine
{
    QByteArray section;
    QByteArray name;
    QByteArray value;

    bool operator==(const SettingsLine &) const = default;
};

QList<SettingsLine> SettingsLines(const QByteArray &text);
