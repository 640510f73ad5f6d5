#include "WaterfallScene.h"

#include "PixelShading.h"

#include <algorithm>
#include <cmath>

namespace {

double bell(double distance, double width)
{
    return std::exp(-(distance / width) * (distance / width));
}

} // namespace

double WaterfallScene::canopyLine(double x) const
{
    double line = 70.0 + 28.0 * edges.fractal(x / 120.0, 0.5, 4);
    // The woods come down the valley's sides, and stand back above the fall.
    line += std::pow(std::max(0.0, 220.0 - x) / 220.0, 1.3) * 300.0;
    line += std::pow(std::max(0.0, x - 470.0) / 227.0, 1.3) * 300.0;
    line += 10.0 * bell(x - centreX, 70.0);
    return line;
}

double WaterfallScene::sunlight(double x, double y) const
{
    return std::clamp(0.5 + 0.75 * light.fractal(x / 70.0, y / 70.0, 4), 0.0, 1.0);
}

bool WaterfallScene::foregroundBoulder(double x, double y, double &dx, double &dy) const
{
    struct Boulder
    {
        double cx, cy, rx, ry;
    };
    const Boulder boulders[] = {{70, 620, 180, 120},
                                {668, 616, 160, 110},
                                {488, 540, 46, 26},
                                {196, 530, 34, 20},
                                {584, 560, 40, 24}};
    const double wobble = 0.12 * shape.fractal(x / 30.0, y / 30.0, 3);
    for (const Boulder &boulder : boulders) {
        dx = (x - boulder.cx) / boulder.rx;
        dy = (y - boulder.cy) / boulder.ry;
        if (dx * dx + dy * dy < 1.0 + wobble) {
            return true;
        }
    }
    return false;
}

bool WaterfallScene::onForegroundBoulder(double x, double y) const
{
    double dx = 0.0;
    double dy = 0.0;
    return foregroundBoulder(x, y, dx, dy);
}

double WaterfallScene::rockHeight(double x, double y) const
{
    // Boulders of two sizes on a warped lattice, with rough faces.
    const double wx = x + 30.0 * shape.fractal(x / 90.0, y / 90.0, 3);
    const double wy = y + 24.0 * shape.fractal(x / 90.0 + 5.2, y / 90.0 + 1.3, 3);
    // Rocks further down are nearer, so larger.
    const double nearness = 0.7 + 0.7 * y / 589.0;
    const CellNoise::Distances big =
        boulders.distances(wx / (110.0 * nearness), wy / (66.0 * nearness));
    const CellNoise::Distances small =
        boulders.distances(wx / (44.0 * nearness) + 11.0, wy / (30.0 * nearness) + 3.0);
    const double bigDome = 1.0 - std::min(1.0, big.nearest);
    const double smallDome = 1.0 - std::min(1.0, small.nearest);
    const double gap = big.second - big.nearest + 0.08 * shape.fractal(x / 6.0, y / 6.0, 2);
    const double cracks = std::min(smoothstep(-0.02, 0.34, gap),
                                   0.6 + 0.4 * smoothstep(0.0, 0.3, small.second - small.nearest));
    const double rough = shape.fractal(x / 14.0, y / 14.0, 3);
    return (0.62 * std::sqrt(bigDome) + 0.25 * smallDome + 0.06 * rough) * (0.45 + 0.55 * cracks);
}

Rgb WaterfallScene::rockColour(double x, double y) const
{
    const double h = rockHeight(x, y);
    const double dx = (rockHeight(x + 1.0, y) - rockHeight(x - 1.0, y)) / 2.0;
    const double dy = (rockHeight(x, y + 1.0) - rockHeight(x, y - 1.0)) / 2.0;
    // Normal of the height field, lit from above and a little from the left.
    const double nx = -dx * 48.0;
    const double ny = -dy * 48.0;
    const double length = std::sqrt(nx * nx + ny * ny + 1.0);
    const double lit = std::max(0.0, (-0.3 * nx - 0.75 * ny + 0.6) / length);
    // Moss grows thick on the faces that look upwards, in patches.
    const double upward = -ny / length;
    const double patches = moss.fractal(x / 40.0, y / 40.0, 4);
    const double mossAmount = smoothstep(-0.3, 0.25, upward + 0.7 * patches + 0.1);
    const double fuzz = 0.5 + 0.5 * moss.fractal(x / 2.2, y / 2.2, 3);
    const double speckle = 0.5 + 0.5 * shape.fractal(x / 3.0, y / 3.0, 3);
    const Rgb stone = mix(Rgb::bytes(30, 34, 30), Rgb::bytes(104, 104, 92), speckle);
    const Rgb mossColour =
        mix(mix(Rgb::bytes(34, 66, 14), Rgb::bytes(130, 172, 42), fuzz), Rgb::bytes(168, 196, 64),
            smoothstep(0.45, 1.0, patches + 0.4) * 0.45);
    const double occlusion = smoothstep(0.0, 0.5, h);
    const double shade = (0.2 + 1.15 * lit) * (0.2 + 0.8 * occlusion);
    // Near the woods the rock lies in the trees' shade.
    const double underTrees = smoothstep(canopyLine(x) + 90.0, canopyLine(x), y) * 0.45;
    // Broad patches of light and shade break up the boulders' sameness.
    const double patchLight = 0.75 + 0.45 * light.fractal(x / 160.0 + 3.0, y / 160.0, 3);
    return mix(stone, mossColour, mossAmount) * (shade * (1.0 - underTrees) * patchLight);
}

void WaterfallScene::paintRocks(QImage &image) const
{
    shadeEachPixel(image, [this](double x, double y, Rgb) {
        double dx = 0.0;
        double dy = 0.0;
        if (foregroundBoulder(x, y, dx, dy)) {
            return foregroundRockColour(x, y, dx, dy);
        }
        return rockColour(x, y);
    });
}

Rgb WaterfallScene::foregroundRockColour(double x, double y, double dx, double dy) const
{
    // A rounded boulder: its dome faces the light at the top, moss thick on its crown.
    const double r2 = std::min(1.0, dx * dx + dy * dy);
    const double nz = std::sqrt(1.0 - r2);
    const double bumpX = 0.25 * shape.fractal(x / 10.0, y / 10.0, 3);
    const double bumpY = 0.25 * shape.fractal(x / 10.0 + 4.0, y / 10.0, 3);
    const double lit = std::max(0.0, -0.3 * (dx + bumpX) - 0.75 * (dy + bumpY) + 0.6 * nz);
    const double crown = smoothstep(0.2, -0.5, dy + 0.5 * moss.fractal(x / 30.0, y / 30.0, 3));
    const double fuzz = 0.5 + 0.5 * moss.fractal(x / 2.2, y / 2.2, 3);
    const Rgb stone = mix(Rgb::bytes(30, 32, 28), Rgb::bytes(96, 96, 84),
                          0.5 + 0.5 * shape.fractal(x / 3.0, y / 3.0, 3));
    const Rgb mossColour = mix(Rgb::bytes(36, 66, 14), Rgb::bytes(140, 176, 48), fuzz);
    return mix(stone, mossColour, crown) * (0.12 + 1.1 * lit);
}

void WaterfallScene::paintWoodsShade(QImage &image) const
{
    shadeEachPixel(image, [this](double x, double y, Rgb under) {
        const double edge = canopyLine(x) + 10.0;
        const double cover = 1.0 - smoothstep(edge - 10.0, edge + 4.0, y);
        if (cover <= 0.0) {
            return under;
        }
        const double depth = 0.5 + 0.5 * light.fractal(x / 24.0, y / 24.0, 4);
        const Rgb woods = mix(Rgb::bytes(4, 14, 6), Rgb::bytes(34, 62, 24), depth);
        return mix(under, woods, cover);
    });
}

double WaterfallScene::fallCoverage(double x, double y) const
{
    const double lip = lipY + 4.0 * edges.value(x / 40.0, 3.3);
    if (y < lip - 2.0 || y > ledgeY + 24.0) {
        return 0.0;
    }
    const double fallen = y - lip;
    const double bulge = 12.0 * std::sin(std::min(1.0, fallen / (ledgeY - lipY)) * 3.14159);
    const double left = 274.0 - 0.08 * fallen - bulge + 10.0 * edges.fractal(y / 50.0, 1.7, 3);
    const double right = 408.0 + 0.1 * fallen + bulge + 10.0 * edges.fractal(y / 50.0, 6.1, 3);
    // The edges fray into separate strands, thinner the further out.
    const double strands = 14.0 * streaks.fractal(x / 3.0, y / 80.0 + 9.0, 2);
    const double sides = smoothstep(left - 6.0, left + 14.0, x + strands) *
                         (1.0 - smoothstep(right - 14.0, right + 6.0, x - strands));
    return smoothstep(lip - 2.0, lip + 1.0, y) * std::pow(sides, 0.7);
}

double WaterfallScene::landingFoam(double x, double y) const
{
    // The lower falls drop over ledges; where each one lands the water churns white.
    const double landings[] = {ledgeY + 8.0, 392.0, 446.0, poolY - 4.0};
    double foam = 0.0;
    for (const double landing : landings) {
        const double edge = landing + 16.0 * edges.fractal(x / 48.0, landing, 3);
        foam = std::max(foam, bell(y - edge, 12.0 + 6.0 * edges.value(x / 20.0, landing)));
    }
    return foam;
}

double WaterfallScene::cascadeCoverage(double x, double y) const
{
    if (y < ledgeY - 30.0 || y > poolY + 14.0) {
        return 0.0;
    }
    const double t = (y - ledgeY) / (poolY - ledgeY);
    const double centre = centreX + 8.0 + 10.0 * t;
    const double halfWidth = 100.0 + 56.0 * t;
    const double body = 1.0 - std::abs(x - centre) / halfWidth;
    // Streams part around the rocks; the noise is stretched downwards like the water.
    const double broken = body + 0.55 * edges.fractal(x / 26.0, y / 44.0, 4);
    return smoothstep(0.12, 0.24, broken) * smoothstep(ledgeY - 30.0, ledgeY - 6.0, y);
}

double WaterfallScene::sideFallCoverage(double x, double y) const
{
    if (y < 196.0 || y > poolY + 10.0) {
        return 0.0;
    }
    // A smaller fall on the right that fans out as it drops from ledge to ledge.
    const double dropped = (y - 196.0) / (poolY - 196.0);
    const double centre = 524.0 + 8.0 * edges.fractal(y / 60.0, 9.0, 2) + dropped * 16.0;
    const double width = 5.0 + 22.0 * dropped + 3.0 * edges.value(y / 30.0, 2.0);
    const double across = 1.0 - smoothstep(width * 0.5, width + 3.0, std::abs(x - centre));
    const double strands = smoothstep(-0.3, 0.3, streaks.fractal(x / 2.5, y / 50.0 + 30.0, 2));
    return across * (0.3 + 0.6 * strands) * smoothstep(196.0, 210.0, y);
}

Rgb WaterfallScene::fallingWater(double x, double y, double &density) const
{
    const double fallen = y - lipY;
    const double fine = streaks.fractal(x / 1.7, y / 110.0, 3);
    const double medium = streaks.fractal(x / 6.0 + 3.0, y / 240.0, 2);
    const double clumps = streaks.fractal(x / 12.0, y / 22.0 - 40.0, 3);
    const double developed = smoothstep(0.0, 80.0, fallen);
    const double v = 0.5 * fine + 0.45 * medium + 0.25 * clumps * developed;
    const double bright = smoothstep(-0.45, 0.25, v + 0.18);
    density = 0.45 + 0.55 * bright;
    const Rgb water = mix(Rgb::bytes(130, 156, 150), Rgb::bytes(250, 253, 252), bright);
    // Over the lip the water is still smooth and green like the stream above.
    const double glassy = 1.0 - smoothstep(0.0, 20.0, fallen);
    density = density + (0.92 - density) * glassy;
    return mix(water, mix(Rgb::bytes(120, 160, 120), Rgb::bytes(220, 236, 220), bright), glassy);
}

Rgb WaterfallScene::whiteWater(double x, double y, double &density) const
{
    // Silky strands between the ledges, churning foam where they land.
    const double silk = 0.6 * streaks.fractal(x / 2.0, y / 70.0, 3) +
                        0.4 * streaks.fractal(x / 7.0 + 8.0, y / 150.0, 2);
    const double landing = landingFoam(x, y);
    const double lump = streaks.fractal(x / 8.0, y / 6.0, 4);
    const double v = silk * (1.0 - 0.7 * landing) + lump * 0.9 * landing + 0.12 + 0.3 * landing;
    const double bright = smoothstep(-0.4, 0.3, v);
    density = 0.5 + 0.5 * bright;
    return mix(Rgb::bytes(126, 150, 142), Rgb::bytes(252, 254, 252), bright);
}

void WaterfallScene::paintWater(QImage &image) const
{
    shadeEachPixel(image, [this](double x, double y, Rgb under) {
        const double fall = std::max(fallCoverage(x, y), sideFallCoverage(x, y));
        const double cascade = cascadeCoverage(x, y);
        if (fall <= 0.0 && cascade <= 0.0) {
            return under;
        }
        // Wet rock behind the water is dark.
        Rgb colour = under * (1.0 - 0.45 * std::max(fall, cascade));
        if (fall > 0.0) {
            double density = 1.0;
            const Rgb water = fallingWater(x, y, density);
            colour = mix(colour, water, fall * density);
        }
        if (cascade > 0.0) {
            double density = 1.0;
            const Rgb water = whiteWater(x, y, density);
            colour = mix(colour, water, cascade * density);
        }
        return colour;
    });
}

void WaterfallScene::paintPool(QImage &image) const
{
    shadeEachPixel(image, [this](double x, double y, Rgb under) {
        const double line = poolY + 5.0 * edges.fractal(x / 60.0, 2.0, 3);
        if (y < line - 2.0 || onForegroundBoulder(x, y)) {
            return under;
        }
        const double below = y - line;
        const double depth = std::clamp(below / 100.0, 0.0, 1.0);
        Rgb water = mix(Rgb::bytes(44, 84, 62), Rgb::bytes(10, 34, 24), depth);
        // The woods and the white falls mirrored, broken up by ripples.
        const double ripple = edges.fractal(x / 46.0, y / 2.4, 3);
        const double underFall = 1.0 - smoothstep(100.0, 160.0, std::abs(x - centreX - 12.0));
        const double mirrored = underFall * std::exp(-below / 70.0) *
                                (0.5 + 0.5 * streaks.fractal(x / 4.0, y / 26.0, 2));
        water = mix(water, Rgb::bytes(190, 214, 204), std::clamp(mirrored * 0.6, 0.0, 1.0));
        water = mix(water, Rgb::bytes(150, 186, 164), smoothstep(0.25, 0.7, ripple) * 0.45);
        // A rim of foam along the far edge of the pool, and foam drifting from the falls.
        const double rim = bell(below, 5.0) * (0.5 + 0.5 * streaks.fractal(x / 6.0, 4.0, 3));
        water = mix(water, Rgb::bytes(200, 220, 210), std::clamp(rim, 0.0, 1.0) * 0.7);
        const double reach = std::exp(-below / 30.0) *
                             (1.0 - smoothstep(120.0, 190.0, std::abs(x - centreX - 12.0)));
        const double foam = smoothstep(-0.15, 0.4, streaks.fractal(x / 14.0, y / 4.0, 4)) * reach;
        water = mix(water, Rgb::bytes(236, 244, 240), std::clamp(foam * 1.3, 0.0, 1.0));
        return mix(under, water, smoothstep(line - 2.0, line + 2.0, y));
    });
}

void WaterfallScene::paintMist(QImage &image) const
{
    shadeEachPixel(image, [this](double x, double y, Rgb under) {
        const double atLedge =
            bell(y - ledgeY, 26.0) * (1.0 - smoothstep(80.0, 150.0, std::abs(x - centreX)));
        const double atPool =
            bell(y - poolY + 6.0, 34.0) * (1.0 - smoothstep(120.0, 240.0, std::abs(x - centreX)));
        const double haze = 0.55 + 0.45 * light.fractal(x / 36.0, y / 24.0, 3);
        const double amount = std::clamp((0.6 * atLedge + 0.75 * atPool) * haze, 0.0, 0.8);
        return mix(under, Rgb::bytes(224, 236, 230), amount);
    });
}

void WaterfallScene::paintFinish(QImage &image) const
{
    shadeEachPixel(image, [this](double x, double y, Rgb under) {
        const double noise = 0.03 * grain.value(x * 0.93, y * 0.93);
        // A green cast and darker corners, as the light in the woods gives.
        const double dx = (x - 336.0) / 430.0;
        const double dy = (y - 288.0) / 430.0;
        const double vignette = 1.0 - 0.4 * (dx * dx + dy * dy);
        // Sunlight breaking through the trees above the fall.
        const double glow = 0.16 * bell(std::hypot(x - centreX, (y - 30.0) * 1.4), 170.0);
        const Rgb lit = mix(under * Rgb{0.95, 1.02, 0.93} * vignette, Rgb{0.9, 1.0, 0.8}, glow);
        return lit + Rgb{noise, noise, noise};
    });
}
