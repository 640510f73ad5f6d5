#pragma once

#include <QFont>
#include <QString>

// A font of an installed family, looked up through fontconfig. Throws
// std::runtime_error when the family is missing, so that a picture is never
// written in some fallback face.
QFont InstalledFont(const QString &family, int pixelSize, QFont::Weight weight = QFont::Normal,
                    bool italic = false);
