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
    // The fall leaves its lip at LipY, lands on the rocks at LedgeY and meets the pool at PoolY.
    static constexpr double LipY = 84.0;
    static constexpr double LedgeY = 330.0;
    static constexpr double PoolY = 482.0;
    static constexpr double CentreX = 340.0;

    void PaintRocks(QImage &image) const;
    void PaintWoodsShade(QImage &image) const;
    void PaintWater(QImage &image) const;
    void PaintPool(QImage &image) const;
    void PaintMist(QImage &image) const;
    void PaintFinish(QImage &image) const;

    // Where the woods above and beside the valley end, for a column.
    double CanopyLine(double x) const;
    // How strongly the sun falls through the leaves at a point, 0 to 1.
    double Sunlight(double x, double y) const;
    // Whether a point lies on one of the boulders in front of the pool.
    bool OnForegroundBoulder(double x, double y) const;

private:
    bool ForegroundBoulder(double x, double y, double &dx, double &dy) const;
    Rgb ForegroundRockColour(double x, double y, double dx, double dy) const;
    double RockHeight(double x, double y) const;
    Rgb RockColour(double x, double y) const;
    double LandingFoam(double x, double y) const;
    double FallCoverage(double x, double y) const;
    double CascadeCoverage(double x, double y) const;
    double SideFallCoverage(double x, double y) const;
    Rgb FallingWater(double x, double y, double &density) const;
    Rgb WhiteWater(double x, double y, double &density) const;

    Noise shape{11};
    Noise grain{12};
    Noise streaks{13};
    Noise moss{14};
    Noise edges{15};
    Noise light{16};
    CellNoise boulders{17};
};
