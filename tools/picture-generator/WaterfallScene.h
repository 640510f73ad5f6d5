#pragma once

#include "CellNoise.h"
#include "Noise.h"
#include "Rgb.h"

#include <QImage>

// The per-pixel layers of the waterfall landscape: mossy rock, the dark of the
// woods, falling water, the pool, mist, and a photographic finish. Each paints
// over what the image already holds; the leaves and ferns that the woods are
// made of are drawn between them (Foliage.h).
class WaterfallScene
{
public:
    // The fall leaves its lip at lipY, lands on the rocks at ledgeY and meets the pool at poolY.
    static constexpr double lipY = 84.0;
    static constexpr double ledgeY = 330.0;
    static constexpr double poolY = 482.0;
    static constexpr double centreX = 340.0;

    void paintRocks(QImage &image) const;
    void paintWoodsShade(QImage &image) const;
    void paintWater(QImage &image) const;
    void paintPool(QImage &image) const;
    void paintMist(QImage &image) const;
    void paintFinish(QImage &image) const;

    // Where the woods above and beside the valley end, for a column.
    double canopyLine(double x) const;
    // How strongly the sun falls through the leaves at a point, 0 to 1.
    double sunlight(double x, double y) const;
    // Whether a point lies on one of the boulders in front of the pool.
    bool onForegroundBoulder(double x, double y) const;

private:
    bool foregroundBoulder(double x, double y, double &dx, double &dy) const;
    Rgb foregroundRockColour(double x, double y, double dx, double dy) const;
    double rockHeight(double x, double y) const;
    Rgb rockColour(double x, double y) const;
    double landingFoam(double x, double y) const;
    double fallCoverage(double x, double y) const;
    double cascadeCoverage(double x, double y) const;
    double sideFallCoverage(double x, double y) const;
    Rgb fallingWater(double x, double y, double &density) const;
    Rgb whiteWater(double x, double y, double &density) const;

    Noise shape{11};
    Noise grain{12};
    Noise streaks{13};
    Noise moss{14};
    Noise edges{15};
    Noise light{16};
    CellNoise boulders{17};
};
