/*
 * Composes the waterfall picture by alternating per-pixel passes from WaterfallScene with leaves,
 * ferns and lettering drawn by QPainter. Leaf clumps are scattered as centre and radius, sorted by
 * height and lit by the scene's sunlight, while the scene's canopy line decides how far down the
 * woods reach. Each scattering routine seeds its own generator, so altering one leaves the random
 * numbers of the others alone. The order of the passes is the depth order, with later ones
 * covering earlier ones.
 */
#include "WaterfallPicture.h"

#include "Foliage.h"
#include "Fonts.h"
#include "GlyphPaths.h"
#include "Random.h"
#include "WaterfallScene.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

constexpr int PictureWidth = 697;
constexpr int PictureHeight = 589;
// The content window shows only this square of the picture.
const QRectF VisibleSquare(48, 0, 577, 577);

struct Clump
{
    QPointF centre;
    double radius;
};

// Clumps sorted top to bottom, so that the lower ones, nearer the viewer, lie in front.
void DrawClumps(QPainter &painter, std::vector<Clump> clumps, const WaterfallScene &scene,
                double light, double haze, Random &random)
{
    std::sort(clumps.begin(), clumps.end(),
              [](const Clump &a, const Clump &b) { return a.centre.y() < b.centre.y(); });
    for (const Clump &clump : clumps) {
        // Sunlight lies in [0, 1], so a clump gets 0.45 to 1.15 times the layer's light.
        const double sun = scene.Sunlight(clump.centre.x(), clump.centre.y());
        DrawLeafClump(painter, clump.centre, clump.radius, light * (0.45 + 0.7 * sun), haze,
                      random);
    }
}

void DrawWoods(QPainter &painter, const WaterfallScene &scene)
{
    Random random(7001);
    // Captures `random` by reference: scattering and leaf drawing share one stream, so a changed
    // count also shifts the numbers that later layers get.
    const auto clumpsUnderCanopy = [&](int count, double minRadius, double maxRadius, double band) {
        std::vector<Clump> clumps;
        while (static_cast<int>(clumps.size()) < count) {
            const double x = random.Uniform(-20.0, PictureWidth + 20.0);
            const double line = scene.CanopyLine(x);
            // With the line at 100, a band of 600 is cut off at -20 and fills y from -20 to 104,
            // while a band of 60 fills only 40 to 104.
            const double y = random.Uniform(std::max(-20.0, line - band), line + 4.0);
            clumps.push_back({QPointF(x, y), random.Uniform(minRadius, maxRadius)});
        }
        return clumps;
    };
    // From far to near: dim and hazy, then brighter, then a haze-free fringe of larger clumps
    // along the canopy's lower edge.
    DrawClumps(painter, clumpsUnderCanopy(900, 7.0, 15.0, 600.0), scene, 0.55, 0.45, random);
    DrawClumps(painter, clumpsUnderCanopy(700, 10.0, 20.0, 600.0), scene, 0.8, 0.15, random);
    DrawClumps(painter, clumpsUnderCanopy(320, 12.0, 24.0, 60.0), scene, 1.0, 0.0, random);
}

// Leaves hanging over the lip of the fall, drawn after the water.
void DrawOverhang(QPainter &painter, const WaterfallScene &scene)
{
    Random random(7004);
    std::vector<Clump> clumps;
    for (int index = 0; index < 26; ++index) {
        const double x = random.Uniform(250.0, 436.0);
        const double y =
            std::min(scene.CanopyLine(x), WaterfallScene::LipY) + random.Uniform(-12.0, 2.0);
        clumps.push_back({QPointF(x, y), random.Uniform(8.0, 16.0)});
    }
    // A bush hides where the thin fall on the right comes out of the rock.
    clumps.push_back({QPointF(520, 194), 15.0});
    clumps.push_back({QPointF(532, 200), 11.0});
    DrawClumps(painter, clumps, scene, 0.9, 0.0, random);
}

void DrawBushesOnRocks(QPainter &painter, const WaterfallScene &scene)
{
    Random random(7002);
    std::vector<Clump> clumps;
    // A rejected point still uses up two random numbers, so moving the limits below reshuffles the
    // bushes that follow.
    while (clumps.size() < 70) {
        const double x = random.Uniform(40.0, 660.0);
        const double y = random.Uniform(120.0, 470.0);
        // Nothing grows in the falls themselves.
        if (std::abs(x - WaterfallScene::CentreX) < 150.0 || std::abs(x - 522.0) < 16.0)
            continue;
        clumps.push_back({QPointF(x, y), random.Uniform(6.0, 14.0)});
    }
    DrawClumps(painter, clumps, scene, 0.9, 0.0, random);
}

void DrawFerns(QPainter &painter)
{
    Random random(7003);
    // `fronds` must be at least 2, as the fan divides by `fronds - 1`.
    struct Tuft
    {
        QPointF base;
        int fronds;
        double length;
    };
    const Tuft tufts[] = {{QPointF(60, 560), 9, 80},  {QPointF(150, 540), 7, 60},
                          {QPointF(640, 560), 9, 80}, {QPointF(560, 548), 7, 64},
                          {QPointF(208, 470), 6, 46}, {QPointF(486, 474), 6, 46},
                          {QPointF(120, 300), 6, 50}, {QPointF(600, 320), 6, 50}};
    for (const Tuft &tuft : tufts) {
        for (int frond = 0; frond < tuft.fronds; ++frond) {
            // Fronds fan out upwards and to the sides, arching over.
            const double spread = -160.0 + 140.0 * frond / (tuft.fronds - 1);
            // Nine fronds stand 17.5 degrees apart from -160 to -20. The upright one, at exactly
            // -90, takes the bend of 40.
            const double bend = spread < -90.0 ? -40.0 : 40.0;
            DrawFern(painter, tuft.base, spread + random.Uniform(-8.0, 8.0),
                     tuft.length * random.Uniform(0.75, 1.1), bend, random.Uniform(0.7, 1.0),
                     random);
        }
    }
}

void DrawRainbowLine(QPainter &painter, const QString &text, double centreX, double baseline,
                     double maxWidth)
{
    const QFont font = InstalledFont(QStringLiteral("Amiri"), 70, QFont::Bold);
    QPainterPath path = TextPath(text, font);
    const QRectF bounds = path.boundingRect();
    const double scale = std::min(1.0, maxWidth / bounds.width());
    // Calls on a QTransform apply in reverse: centre the text on x = 0, scale it, then move it
    // into place. The path's y = 0 lands on `baseline`. A path 650 wide with a limit of 520 is
    // scaled by 0.8; one within the limit keeps its size.
    QTransform place;
    place.translate(centreX, baseline);
    place.scale(scale, scale);
    place.translate(-bounds.center().x(), 0);
    path = place.map(path);
    const QRectF placed = path.boundingRect();
    // A dark halo keeps the letters clear over white water and dark rock alike.
    const double haloWidth = 16.0;
    // A pen straddles its path, so the halo adds half its width, 8 pixels, on every side.
    if (!VisibleSquare.contains(
            placed.adjusted(-haloWidth / 2, -haloWidth / 2, haloWidth / 2, haloWidth / 2))) {
        throw std::logic_error("calligraphy runs outside the part of the picture that is seen");
    }
    // Widths shrink from 16 to about 2.7 at the same faint alpha. Next to the letters all six
    // strokes overlap and cover about 60 percent, against 14 at the outermost rim.
    for (int ring = 6; ring >= 1; --ring) {
        painter.strokePath(path, QPen(QColor(0, 16, 0, 36), haloWidth * ring / 6, Qt::SolidLine,
                                      Qt::RoundCap, Qt::RoundJoin));
    }
    // Red starts on the right, where Arabic reading begins.
    QLinearGradient rainbow(placed.topRight(), placed.topLeft());
    const QColor colours[] = {QColor(255, 36, 36), QColor(255, 140, 20), QColor(255, 236, 40),
                              QColor(60, 220, 70), QColor(30, 170, 255), QColor(90, 80, 255),
                              QColor(220, 60, 230)};
    for (int stop = 0; stop < 7; ++stop)
        rainbow.setColorAt(stop / 6.0, colours[stop]);
    // The fill then covers the inner half of this stroke, leaving a dark edge of 1.1 pixels.
    painter.strokePath(path,
                       QPen(QColor(16, 16, 16), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, rainbow);
}

void DrawCalligraphy(QPainter &painter)
{
    // The basmala and the Fatiha's second verse, centred on the part the window shows.
    const double centre = VisibleSquare.center().x();
    DrawRainbowLine(painter, QStringLiteral("بسم الله الرحمن الرحيم"), centre, 262.0, 520.0);
    DrawRainbowLine(painter, QStringLiteral("الحمد لله رب العالمين"), centre, 356.0, 480.0);
}

} // namespace

QImage DrawWaterfallPicture()
{
    // The pixels start uninitialised; PaintRocks ignores the colour already there, so it has to
    // come first.
    QImage image(PictureWidth, PictureHeight, QImage::Format_RGB32);
    const WaterfallScene scene;
    scene.PaintRocks(image);
    scene.PaintWoodsShade(image);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        DrawWoods(painter, scene);
        DrawBushesOnRocks(painter, scene);
    }
    scene.PaintWater(image);
    scene.PaintPool(image);
    scene.PaintMist(image);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        DrawOverhang(painter, scene);
        DrawFerns(painter);
        DrawCalligraphy(painter);
    }
    // Last, so that grain, tint and darkened corners also cover the leaves and the lettering.
    scene.PaintFinish(image);
    return image.convertToFormat(QImage::Format_RGB888);
}
