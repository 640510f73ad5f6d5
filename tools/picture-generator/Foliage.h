#pragma once

#include "Random.h"

#include <QPainter>

// Plants drawn leaf by leaf, for the woods around the waterfall.

// A clump of leaves around `centre`, lit from the upper left; `light` scales
// its brightness (0 deep shade, 1 full light) and `haze` mixes in the blue-grey
// of distance.
void DrawLeafClump(QPainter &painter, QPointF centre, double radius, double light, double haze,
                   Random &random);

// A fern frond growing from `base` in direction `angle` (degrees, 0 pointing
// right, counted clockwise), bending by `bend` degrees along its length.
void DrawFern(QPainter &painter, QPointF base, double angle, double length, double bend,
              double light, Random &random);
