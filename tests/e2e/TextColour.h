#pragma once

#include <QColor>
#include <QRect>

class Screen;

// Whether the text in `area` of the last screenshot is drawn in `colour`: enough of its
// pixels have it, and none has `other`, the colour it would have otherwise. Edges blend
// with the background, so only a text's cores have its exact colour.
bool ShowsTextIn(const Screen &shot, const QRect &area, const QColor &colour, const QColor &other);
