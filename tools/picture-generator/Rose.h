#pragma once

#include <QPainter>

// A red rose in bloom on a short stem with two leaves; the bloom is centred on
// `bloom` with about `radius` pixels' radius, the stem runs down and to the left.
void DrawRose(QPainter &painter, QPointF bloom, double radius);
