#pragma once

#include <cstdint>

// Scrambles a lattice point and a seed into 32 bits: the randomness at the
// corners and cells of the noise textures. The two kinds of noise mix with
// constants of their own, the ones the pictures were drawn with.
struct LatticeHash
{
    std::uint32_t xFactor;
    std::uint32_t yFactor;
    std::uint32_t seedFactor;
    int firstShift;
    std::uint32_t firstFactor;
    int secondShift;
    std::uint32_t secondFactor;
    int lastShift;

    std::uint32_t operator()(std::uint32_t x, std::uint32_t y, std::uint32_t seed) const
    {
        std::uint32_t h = x * xFactor ^ y * yFactor ^ seed * seedFactor;
        h ^= h >> firstShift;
        h *= firstFactor;
        h ^= h >> secondShift;
        h *= secondFactor;
        h ^= h >> lastShift;
        return h;
    }
};
