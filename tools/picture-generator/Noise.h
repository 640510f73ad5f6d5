#pragma once

#include <cstdint>

// Seeded two-dimensional gradient noise and its fractal sum, the texture under
// rock, moss, water and skin.
class Noise
{
public:
    explicit Noise(std::uint32_t seed) : seed(seed) {}

    // Smooth noise of period about one unit, roughly in [-1, 1].
    double Value(double x, double y) const;
    // Sum of octaves, each of twice the frequency and `gain` times the weight of
    // the one before, normalised to roughly [-1, 1].
    double Fractal(double x, double y, int octaves, double gain = 0.5) const;

private:
    double Corner(int ix, int iy, double dx, double dy) const;

    std::uint32_t seed;
};
