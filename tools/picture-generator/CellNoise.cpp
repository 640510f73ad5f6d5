/*
 * Measures a point against the jittered points of its own cell and the eight around it, hashed
 * afresh from cell and seed.
 */
#include "CellNoise.h"

#include "LatticeHash.h"

#include <cmath>

namespace {

constexpr LatticeHash JitterHash{0x27D4EB2DU, 0x165667B1U, 0x9E3779B9U, 15,
                                 0x2C1B3C6DU, 12,          0x297A2D39U, 15};

} // namespace

CellNoise::Distances CellNoise::DistancesAt(double x, double y) const
{
    // Rounds down, not towards zero: -0.3 belongs to cell -1.
    const int cx = static_cast<int>(std::floor(x));
    const int cy = static_cast<int>(std::floor(y));
    // Larger than any distance met here, as no point in the nine cells is as much as 3 away.
    Distances result{9.0, 9.0};
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const auto ix = static_cast<std::uint32_t>(cx + dx);
            const auto iy = static_cast<std::uint32_t>(cy + dy);
            const std::uint32_t h = JitterHash(ix, iy, seed);
            const double px = cx + dx + (h & 0xFFFF) / 65536.0;
            const double py = cy + dy + (h >> 16) / 65536.0;
            const double distance = std::hypot(px - x, py - y);
            if (distance < result.nearest) {
                // The old nearest becomes the second.
                result.second = result.nearest;
                result.nearest = distance;
            } else if (distance < result.second) {
                result.second = distance;
            }
        }
    }
    return result;
}
