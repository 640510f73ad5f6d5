#pragma once

#include "SettingsText.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Why written, the new text of a settings file that held before, would not read back as it is
// meant to: usable, with digest as its general AccessPasswordDigest and every other setting of
// before, in its section, with its value, in its order. None when it would. A file is written
// only when nothing is found here, so that access-digest never writes what the program
// refuses, nor changes what it did not mean to.
std::optional<QString> ReadBackFault(const SettingsText &before, const QByteArray &written,
                                     const QByteArray &digest);
