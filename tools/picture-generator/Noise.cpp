/*
 * Computes gradient noise by hashing each corner of the unit cell around a point into a direction,
 * taking its dot product with the offset to the point, and blending the four results. Fractal adds
 * rescaled, shifted copies of that noise.
 */
#include "Noise.h"

#include "LatticeHash.h"

#include <cmath>

namespace {

constexpr LatticeHash GradientHash{0x8DA6B343U, 0xD8163841U, 0xCB1AB31FU, 16,
                                   0x7FEB352DU, 15,          0x846CA68BU, 16};

double Fade(double t)
{
    // Fade maps 0 to 0, 0.5 to 0.5 and 1 to 1 with no slope at either end, which hides the seams
    // between cells.
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

double Lerp(double a, double b, double t)
{
    return a + (b - a) * t;
}

} // namespace

double Noise::Corner(int ix, int iy, double dx, double dy) const
{
    const std::uint32_t h =
        GradientHash(static_cast<std::uint32_t>(ix), static_cast<std::uint32_t>(iy), seed);
    const double angle = static_cast<double>(h) * (6.283185307179586 / 4294967296.0);
    return std::cos(angle) * dx + std::sin(angle) * dy;
}

double Noise::Value(double x, double y) const
{
    // Floor keeps negative coordinates in the right cell: x = -0.3 gives cell -1 and offset 0.7,
    // where a plain cast would give cell 0.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double dx = x - fx;
    const double dy = y - fy;
    const double top = Lerp(Corner(ix, iy, dx, dy), Corner(ix + 1, iy, dx - 1.0, dy), Fade(dx));
    const double bottom = Lerp(Corner(ix, iy + 1, dx, dy - 1.0),
                               Corner(ix + 1, iy + 1, dx - 1.0, dy - 1.0), Fade(dx));
    // Gradient noise peaks near +-0.7; stretch it to about +-1.
    return Lerp(top, bottom, Fade(dy)) * 1.414;
}

double Noise::Fractal(double x, double y, int octaves, double gain) const
{
    double sum = 0.0;
    double weight = 1.0;
    double total = 0.0;
    for (int octave = 0; octave < octaves; ++octave) {
        // Each octave is shifted so that their lattices do not line up.
        sum += weight * Value(x + octave * 17.31, y - octave * 9.77);
        total += weight;
        weight *= gain;
        x *= 2.0;
        y *= 2.0;
    }
    return sum / total;
}
