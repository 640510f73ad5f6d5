#pragma once

#include <QFont>
#include <optional>

// The line height that QFontMetrics gives for a stand-in face at a pixel size, computed from
// the face's vertical metrics rather than by loading the face at that size; nothing for a
// face whose metrics are not known here.
std::optional<int> StandInLine(const QString &family, int pixelSize);
