#pragma once

#include <cstdint>

// Seeded cellular (Worley) noise: distances from a point to the nearest and
// the second nearest of jittered points, one per unit cell. Rounded boulders
// come from the first, the cracks between them from the difference.
class CellNoise
{
public:
    struct Distances
    {
        double nearest;
        double second;
    };

    explicit CellNoise(std::uint32_t seed) : seed(seed) {}

    Distances DistancesAt(double x, double y) const;

private:
    std::uint32_t seed;
};
