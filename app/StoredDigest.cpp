#include "StoredDigest.h"

#include "components/Exception.h"

#include <QFile>
#include <QSettings>
#include <QStringList>

#include <cerrno>
#include <sys/stat.h>

namespace {

QString UnreadableMessage(const QString &file)
{
    return QStringLiteral("Le réglage AccessPasswordDigest de %1 est illisible").arg(file);
}

// Only a file that is not there at all lets the next one speak; one that can't even be
// looked at (a folder on its path that can't be searched) is unreadable.
bool Exists(const QString &file)
{
    struct stat status;
    if (stat(QFile::encodeName(file).constData(), &status) == 0)
        return true;
    if (errno == ENOENT || errno == ENOTDIR)
        return false;
    throw Exception(UnreadableMessage(file));
}

// QSettings reads a file it can't open (or a folder in its place) as one without settings
// and tells so only through its status; the file is tried here first, so that the rule
// doesn't rest on that.
void RequireReadable(const QString &file)
{
    QFile probe(file);
    if (!probe.open(QIODevice::ReadOnly))
        throw Exception(UnreadableMessage(file));
}

std::optional<QString> ReadFrom(const QString &file)
{
    if (!Exists(file))
        return std::nullopt;
    RequireReadable(file);
    const QSettings settings(file, QSettings::IniFormat);
    const QVariant value = settings.value(QStringLiteral("AccessPasswordDigest"));
    if (settings.status() != QSettings::NoError)
        throw Exception(UnreadableMessage(file));
    if (!value.isValid())
        return std::nullopt;
    // Written by hand without quotes, the commas of "m=65536,t=2,p=1" make QSettings
    // read the digest as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

} // namespace

std::optional<StoredDigest> StoredDigest::Read(const SettingsLocation &location)
{
    for (const QString &file : {location.userFile, location.systemFile}) {
        if (std::optional<QString> value = ReadFrom(file))
            return StoredDigest{*value, file};
    }
    return std::nullopt;
}
