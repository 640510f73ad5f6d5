/*
 * Computes the waterfall landscape pixel by pixel from layered noise. Each Paint method hands
 * ShadeEachPixel a function that turns a position, and in the later passes the colour already
 * there, into a new colour. Coverage methods say how much water lies at a point, colour methods
 * how it looks and how dense it is, and the passes blend the results over the image. The noise
 * fields are shared members, so separate passes agree on edges such as the canopy line and the
 * foreground boulders.
 */
#include "WaterfallScene.h"

#include "PixelShading.h"

#include <algorithm>
#include <cmath>

namespace {

// Gives 1 at distance 0 and about 0.37 at one width to either side, fading towards 0; `width` must
// not be 0.
double Bell(double distance, double width)
{
    return std::exp(-(distance / width) * (distance / width));
}

} // namespace

// Returns a y, so larger means lower. Without the noise and the small bump at CentreX, x = 0 gives
// 70 + 300 = 370 and x = 110 gives about 192. The max calls keep the base of pow from going
// negative, which with a fractional exponent would give NaN.
double WaterfallScene::CanopyLine(double x) const
{
    double line = 70.0 + 28.0 * edges.Fractal(x / 120.0, 0.5, 4);
    // The woods come down the valley's sides, and stand back above the fall.
    line += std::pow(std::max(0.0, 220.0 - x) / 220.0, 1.3) * 300.0;
    line += std::pow(std::max(0.0, x - 470.0) / 227.0, 1.3) * 300.0;
    line += 10.0 * Bell(x - CentreX, 70.0);
    return line;
}

double WaterfallScene::Sunlight(double x, double y) const
{
    // Noise of 0 gives 0.5, and from about 0.67 in either direction the result sits at 0 or 1.
    return std::clamp(0.5 + 0.75 * light.Fractal(x / 70.0, y / 70.0, 4), 0.0, 1.0);
}

// On a hit, `dx` and `dy` hold the offset from the boulder's centre in units of its radii, and the
// first match in the list wins. On a miss they hold leftovers from the last boulder and must not
// be used.
bool WaterfallScene::ForegroundBoulder(double x, double y, double &dx, double &dy) const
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
    const double wobble = 0.12 * shape.Fractal(x / 30.0, y / 30.0, 3);
    for (const Boulder &boulder : boulders) {
        dx = (x - boulder.cx) / boulder.rx;
        dy = (y - boulder.cy) / boulder.ry;
        if (dx * dx + dy * dy < 1.0 + wobble)
            return true;
    }
    return false;
}

bool WaterfallScene::OnForegroundBoulder(double x, double y) const
{
    double dx = 0.0;
    double dy = 0.0;
    return ForegroundBoulder(x, y, dx, dy);
}

double WaterfallScene::RockHeight(double x, double y) const
{
    // Boulders of two sizes on a warped lattice, with rough faces.
    const double wx = x + 30.0 * shape.Fractal(x / 90.0, y / 90.0, 3);
    const double wy = y + 24.0 * shape.Fractal(x / 90.0 + 5.2, y / 90.0 + 1.3, 3);
    // Rocks further down are nearer, so larger.
    const double nearness = 0.7 + 0.7 * y / 589.0;
    // `nearness` runs from 0.7 at the top to 1.4 at y = 589, where a large cell is 154 wide and
    // about 92 high.
    const CellNoise::Distances big =
        boulders.DistancesAt(wx / (110.0 * nearness), wy / (66.0 * nearness));
    const CellNoise::Distances small =
        boulders.DistancesAt(wx / (44.0 * nearness) + 11.0, wy / (30.0 * nearness) + 3.0);
    const double bigDome = 1.0 - std::min(1.0, big.nearest);
    const double smallDome = 1.0 - std::min(1.0, small.nearest);
    // At the border between two cells the nearest and second nearest distances are equal, so a gap
    // near 0 marks a crack.
    const double gap = big.second - big.nearest + 0.08 * shape.Fractal(x / 6.0, y / 6.0, 2);
    // Small cracks go no lower than 0.6, large ones close to 0; the last factor of the result
    // still keeps 0.45 of the height in the deepest crack.
    const double cracks = std::min(Smoothstep(-0.02, 0.34, gap),
                                   0.6 + 0.4 * Smoothstep(0.0, 0.3, small.second - small.nearest));
    const double rough = shape.Fractal(x / 14.0, y / 14.0, 3);
    return (0.62 * std::sqrt(bigDome) + 0.25 * smallDome + 0.06 * rough) * (0.45 + 0.55 * cracks);
}

Rgb WaterfallScene::RockColour(double x, double y) const
{
    const double h = RockHeight(x, y);
    const double dx = (RockHeight(x + 1.0, y) - RockHeight(x - 1.0, y)) / 2.0;
    const double dy = (RockHeight(x, y + 1.0) - RockHeight(x, y - 1.0)) / 2.0;
    // Normal of the height field, lit from above and a little from the left.
    const double nx = -dx * 48.0;
    const double ny = -dy * 48.0;
    const double length = std::sqrt(nx * nx + ny * ny + 1.0);
    // y points down, so the light direction (-0.3, -0.75, 0.6) comes from above; its length is
    // about 1.006, near enough to a unit vector.
    const double lit = std::max(0.0, (-0.3 * nx - 0.75 * ny + 0.6) / length);
    // Moss grows thick on the faces that look upwards, in patches.
    const double upward = -ny / length;
    const double patches = moss.Fractal(x / 40.0, y / 40.0, 4);
    // A level face with no patch noise gives 0.1, which is about 82 percent moss; faces turned
    // downwards get less and show more stone.
    const double mossAmount = Smoothstep(-0.3, 0.25, upward + 0.7 * patches + 0.1);
    const double fuzz = 0.5 + 0.5 * moss.Fractal(x / 2.2, y / 2.2, 3);
    const double speckle = 0.5 + 0.5 * shape.Fractal(x / 3.0, y / 3.0, 3);
    const Rgb stone = Mix(Rgb::Bytes(30, 34, 30), Rgb::Bytes(104, 104, 92), speckle);
    const Rgb mossColour =
        Mix(Mix(Rgb::Bytes(34, 66, 14), Rgb::Bytes(130, 172, 42), fuzz), Rgb::Bytes(168, 196, 64),
            Smoothstep(0.45, 1.0, patches + 0.4) * 0.45);
    // The lowest points, deep in the cracks, keep a fifth of their light; from a height of 0.5 up
    // nothing is lost.
    const double occlusion = Smoothstep(0.0, 0.5, h);
    const double shade = (0.2 + 1.15 * lit) * (0.2 + 0.8 * occlusion);
    // Near the woods the rock lies in the trees' shade.
    const double underTrees = Smoothstep(CanopyLine(x) + 90.0, CanopyLine(x), y) * 0.45;
    // Broad patches of light and shade break up the boulders' sameness.
    const double patchLight = 0.75 + 0.45 * light.Fractal(x / 160.0 + 3.0, y / 160.0, 3);
    // `underTrees` uses falling edges: 0.45 at the canopy line, about 0.22 at 45 pixels below it
    // and 0 from 90 on.
    return Mix(stone, mossColour, mossAmount) * (shade * (1.0 - underTrees) * patchLight);
}

void WaterfallScene::PaintRocks(QImage &image) const
{
    ShadeEachPixel(image, [this](double x, double y, Rgb) {
        double dx = 0.0;
        double dy = 0.0;
        if (ForegroundBoulder(x, y, dx, dy))
            return ForegroundRockColour(x, y, dx, dy);
        return RockColour(x, y);
    });
}

Rgb WaterfallScene::ForegroundRockColour(double x, double y, double dx, double dy) const
{
    // A rounded boulder: its dome faces the light at the top, moss thick on its crown.
    const double r2 = std::min(1.0, dx * dx + dy * dy);
    // The limit on `r2` matters because the wobbling outline lets points past radius 1 through;
    // without it the root would be NaN.
    const double nz = std::sqrt(1.0 - r2);
    const double bumpX = 0.25 * shape.Fractal(x / 10.0, y / 10.0, 3);
    const double bumpY = 0.25 * shape.Fractal(x / 10.0 + 4.0, y / 10.0, 3);
    const double lit = std::max(0.0, -0.3 * (dx + bumpX) - 0.75 * (dy + bumpY) + 0.6 * nz);
    // Falling edges again: before the noise, full moss from dy = -0.5 upwards and none from 0.2
    // downwards.
    const double crown = Smoothstep(0.2, -0.5, dy + 0.5 * moss.Fractal(x / 30.0, y / 30.0, 3));
    const double fuzz = 0.5 + 0.5 * moss.Fractal(x / 2.2, y / 2.2, 3);
    const Rgb stone = Mix(Rgb::Bytes(30, 32, 28), Rgb::Bytes(96, 96, 84),
                          0.5 + 0.5 * shape.Fractal(x / 3.0, y / 3.0, 3));
    const Rgb mossColour = Mix(Rgb::Bytes(36, 66, 14), Rgb::Bytes(140, 176, 48), fuzz);
    return Mix(stone, mossColour, crown) * (0.12 + 1.1 * lit);
}

// Lays a dark backing behind the leaf clumps, so gaps between them show woods and not rock. Cover
// is full down to the canopy line and gone 14 pixels below it.
void WaterfallScene::PaintWoodsShade(QImage &image) const
{
    ShadeEachPixel(image, [this](double x, double y, Rgb under) {
        const double edge = CanopyLine(x) + 10.0;
        const double cover = 1.0 - Smoothstep(edge - 10.0, edge + 4.0, y);
        if (cover <= 0.0)
            return under;
        const double depth = 0.5 + 0.5 * light.Fractal(x / 24.0, y / 24.0, 4);
        const Rgb woods = Mix(Rgb::Bytes(4, 14, 6), Rgb::Bytes(34, 62, 24), depth);
        return Mix(under, woods, cover);
    });
}

double WaterfallScene::FallCoverage(double x, double y) const
{
    const double lip = LipY + 4.0 * edges.Value(x / 40.0, 3.3);
    // The cut at the bottom is hard, but by then the cascade, which starts 30 pixels above LedgeY,
    // has taken over.
    if (y < lip - 2.0 || y > LedgeY + 24.0)
        return 0.0;
    const double fallen = y - lip;
    // The sine makes the sheet widest halfway down, 12 pixels further out on each side; min holds
    // its argument near pi below the ledge, where it would otherwise turn negative.
    const double bulge = 12.0 * std::sin(std::min(1.0, fallen / (LedgeY - LipY)) * 3.14159);
    const double left = 274.0 - 0.08 * fallen - bulge + 10.0 * edges.Fractal(y / 50.0, 1.7, 3);
    const double right = 408.0 + 0.1 * fallen + bulge + 10.0 * edges.Fractal(y / 50.0, 6.1, 3);
    // The edges fray into separate strands, thinner the further out.
    const double strands = 14.0 * streaks.Fractal(x / 3.0, y / 80.0 + 9.0, 2);
    // The strand noise is added on the left and subtracted on the right, so a positive value
    // widens the fall on both sides.
    const double sides = Smoothstep(left - 6.0, left + 14.0, x + strands) *
                         (1.0 - Smoothstep(right - 14.0, right + 6.0, x - strands));
    return Smoothstep(lip - 2.0, lip + 1.0, y) * std::pow(sides, 0.7);
}

double WaterfallScene::LandingFoam(double x, double y) const
{
    // The lower falls drop over ledges; where each one lands the water churns white.
    const double landings[] = {LedgeY + 8.0, 392.0, 446.0, PoolY - 4.0};
    double foam = 0.0;
    // The landing height doubles as the second noise coordinate, giving each ledge its own
    // wavering line; max, unlike a sum, keeps the foam from exceeding 1.
    for (const double landing : landings) {
        const double edge = landing + 16.0 * edges.Fractal(x / 48.0, landing, 3);
        foam = std::max(foam, Bell(y - edge, 12.0 + 6.0 * edges.Value(x / 20.0, landing)));
    }
    return foam;
}

double WaterfallScene::CascadeCoverage(double x, double y) const
{
    if (y < LedgeY - 30.0 || y > PoolY + 14.0)
        return 0.0;
    const double t = (y - LedgeY) / (PoolY - LedgeY);
    const double centre = CentreX + 8.0 + 10.0 * t;
    const double halfWidth = 100.0 + 56.0 * t;
    // This is 1 on the centre line, 0 at the edge and negative beyond, so the noise can open gaps
    // inside and push streams outside. Without noise the water at LedgeY is whole up to 76 pixels
    // from the centre and ends at 88.
    const double body = 1.0 - std::abs(x - centre) / halfWidth;
    // Streams part around the rocks; the noise is stretched downwards like the water.
    const double broken = body + 0.55 * edges.Fractal(x / 26.0, y / 44.0, 4);
    return Smoothstep(0.12, 0.24, broken) * Smoothstep(LedgeY - 30.0, LedgeY - 6.0, y);
}

double WaterfallScene::SideFallCoverage(double x, double y) const
{
    if (y < 196.0 || y > PoolY + 10.0)
        return 0.0;
    // A smaller fall on the right that fans out as it drops from ledge to ledge.
    const double dropped = (y - 196.0) / (PoolY - 196.0);
    const double centre = 524.0 + 8.0 * edges.Fractal(y / 60.0, 9.0, 2) + dropped * 16.0;
    const double width = 5.0 + 22.0 * dropped + 3.0 * edges.Value(y / 30.0, 2.0);
    const double across = 1.0 - Smoothstep(width * 0.5, width + 3.0, std::abs(x - centre));
    const double strands = Smoothstep(-0.3, 0.3, streaks.Fractal(x / 2.5, y / 50.0 + 30.0, 2));
    return across * (0.3 + 0.6 * strands) * Smoothstep(196.0, 210.0, y);
}

// `density` returns how much the water hides what is behind it; the caller multiplies it by the
// coverage. Dividing y by far more than x stretches the noise into long vertical streaks.
Rgb WaterfallScene::FallingWater(double x, double y, double &density) const
{
    const double fallen = y - LipY;
    const double fine = streaks.Fractal(x / 1.7, y / 110.0, 3);
    const double medium = streaks.Fractal(x / 6.0 + 3.0, y / 240.0, 2);
    const double clumps = streaks.Fractal(x / 12.0, y / 22.0 - 40.0, 3);
    const double developed = Smoothstep(0.0, 80.0, fallen);
    const double v = 0.5 * fine + 0.45 * medium + 0.25 * clumps * developed;
    const double bright = Smoothstep(-0.45, 0.25, v + 0.18);
    density = 0.45 + 0.55 * bright;
    const Rgb water = Mix(Rgb::Bytes(130, 156, 150), Rgb::Bytes(250, 253, 252), bright);
    // Over the lip the water is still smooth and green like the stream above.
    const double glassy = 1.0 - Smoothstep(0.0, 20.0, fallen);
    density = density + (0.92 - density) * glassy;
    return Mix(water, Mix(Rgb::Bytes(120, 160, 120), Rgb::Bytes(220, 236, 220), bright), glassy);
}

Rgb WaterfallScene::WhiteWater(double x, double y, double &density) const
{
    // Silky strands between the ledges, churning foam where they land.
    const double silk = 0.6 * streaks.Fractal(x / 2.0, y / 70.0, 3) +
                        0.4 * streaks.Fractal(x / 7.0 + 8.0, y / 150.0, 2);
    const double landing = LandingFoam(x, y);
    const double lump = streaks.Fractal(x / 8.0, y / 6.0, 4);
    // Between ledges this is silk + 0.12. Where the foam is full, silk keeps 0.3 of its weight,
    // lumps count 0.9 and the offset rises to 0.42, so landings turn whiter.
    const double v = silk * (1.0 - 0.7 * landing) + lump * 0.9 * landing + 0.12 + 0.3 * landing;
    const double bright = Smoothstep(-0.4, 0.3, v);
    density = 0.5 + 0.5 * bright;
    return Mix(Rgb::Bytes(126, 150, 142), Rgb::Bytes(252, 254, 252), bright);
}

void WaterfallScene::PaintWater(QImage &image) const
{
    ShadeEachPixel(image, [this](double x, double y, Rgb under) {
        const double fall = std::max(FallCoverage(x, y), SideFallCoverage(x, y));
        const double cascade = CascadeCoverage(x, y);
        if (fall <= 0.0 && cascade <= 0.0)
            return under;
        // Wet rock behind the water is dark.
        Rgb colour = under * (1.0 - 0.45 * std::max(fall, cascade));
        if (fall > 0.0) {
            double density = 1.0;
            const Rgb water = FallingWater(x, y, density);
            colour = Mix(colour, water, fall * density);
        }
        // Blended after the falls, so the cascade lies over them where they overlap at the ledge.
        if (cascade > 0.0) {
            double density = 1.0;
            const Rgb water = WhiteWater(x, y, density);
            colour = Mix(colour, water, cascade * density);
        }
        return colour;
    });
}

void WaterfallScene::PaintPool(QImage &image) const
{
    ShadeEachPixel(image, [this](double x, double y, Rgb under) {
        const double line = PoolY + 5.0 * edges.Fractal(x / 60.0, 2.0, 3);
        // The same boulder test as in PaintRocks, so the boulders stay in front of the water with
        // matching outlines.
        if (y < line - 2.0 || OnForegroundBoulder(x, y))
            return under;
        const double below = y - line;
        const double depth = std::clamp(below / 100.0, 0.0, 1.0);
        Rgb water = Mix(Rgb::Bytes(44, 84, 62), Rgb::Bytes(10, 34, 24), depth);
        // The woods and the white falls mirrored, broken up by ripples.
        const double ripple = edges.Fractal(x / 46.0, y / 2.4, 3);
        const double underFall = 1.0 - Smoothstep(100.0, 160.0, std::abs(x - CentreX - 12.0));
        // The reflection fades to 0.37 of its strength 70 pixels down, the foam's `reach` already
        // after 30.
        const double mirrored = underFall * std::exp(-below / 70.0) *
                                (0.5 + 0.5 * streaks.Fractal(x / 4.0, y / 26.0, 2));
        water = Mix(water, Rgb::Bytes(190, 214, 204), std::clamp(mirrored * 0.6, 0.0, 1.0));
        water = Mix(water, Rgb::Bytes(150, 186, 164), Smoothstep(0.25, 0.7, ripple) * 0.45);
        // A rim of foam along the far edge of the pool, and foam drifting from the falls.
        const double rim = Bell(below, 5.0) * (0.5 + 0.5 * streaks.Fractal(x / 6.0, 4.0, 3));
        water = Mix(water, Rgb::Bytes(200, 220, 210), std::clamp(rim, 0.0, 1.0) * 0.7);
        const double reach = std::exp(-below / 30.0) *
                             (1.0 - Smoothstep(120.0, 190.0, std::abs(x - CentreX - 12.0)));
        const double foam = Smoothstep(-0.15, 0.4, streaks.Fractal(x / 14.0, y / 4.0, 4)) * reach;
        water = Mix(water, Rgb::Bytes(236, 244, 240), std::clamp(foam * 1.3, 0.0, 1.0));
        return Mix(under, water, Smoothstep(line - 2.0, line + 2.0, y));
    });
}

void WaterfallScene::PaintMist(QImage &image) const
{
    ShadeEachPixel(image, [this](double x, double y, Rgb under) {
        const double atLedge =
            Bell(y - LedgeY, 26.0) * (1.0 - Smoothstep(80.0, 150.0, std::abs(x - CentreX)));
        const double atPool =
            Bell(y - PoolY + 6.0, 34.0) * (1.0 - Smoothstep(120.0, 240.0, std::abs(x - CentreX)));
        const double haze = 0.55 + 0.45 * light.Fractal(x / 36.0, y / 24.0, 3);
        // The cap of 0.8 leaves at least a fifth of the picture showing through the thickest mist.
        const double amount = std::clamp((0.6 * atLedge + 0.75 * atPool) * haze, 0.0, 0.8);
        return Mix(under, Rgb::Bytes(224, 236, 230), amount);
    });
}

void WaterfallScene::PaintFinish(QImage &image) const
{
    ShadeEachPixel(image, [this](double x, double y, Rgb under) {
        const double noise = 0.03 * grain.Value(x * 0.93, y * 0.93);
        // A green cast and darker corners, as the light in the woods gives.
        const double dx = (x - 336.0) / 430.0;
        const double dy = (y - 288.0) / 430.0;
        // The centre is close to the middle of the square the window shows; at that square's
        // corner (48, 0) the factor is about 0.64.
        const double vignette = 1.0 - 0.4 * (dx * dx + dy * dy);
        // Sunlight breaking through the trees above the fall.
        const double glow = 0.16 * Bell(std::hypot(x - CentreX, (y - 30.0) * 1.4), 170.0);
        // The glow adds at most 16 percent of pale light, and stretching y by 1.4 makes it wider
        // than high.
        const Rgb lit = Mix(under * Rgb{0.95, 1.02, 0.93} * vignette, Rgb{0.9, 1.0, 0.8}, glow);
        return lit + Rgb{noise, noise, noise};
    });
}
