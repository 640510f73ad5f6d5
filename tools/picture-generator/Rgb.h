/*
 * Holds colours as unbounded doubles during shading and converts to and from packed pixels at
 * either end. Arithmetic may leave [0, 1]; ToQRgb brings the values back.
 */
#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

// A colour with components in [0, 1] for per-pixel shading, where QColor's
// integer steps and range checks get in the way.
struct Rgb
{
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;

    static Rgb FromQRgb(QRgb colour)
    {
        return {qRed(colour) / 255.0, qGreen(colour) / 255.0, qBlue(colour) / 255.0};
    }
    static Rgb Bytes(int red, int green, int blue)
    {
        return {red / 255.0, green / 255.0, blue / 255.0};
    }

    QRgb ToQRgb() const
    {
        // Clamping comes before scaling, so overshoot saturates: 1.2 gives 255, -0.1 gives 0, and
        // 0.5 rounds to 128.
        const auto channel = [](double value) {
            return static_cast<int>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
        };
        return qRgb(channel(r), channel(g), channel(b));
    }

    Rgb operator+(const Rgb &other) const { return {r + other.r, g + other.g, b + other.b}; }
    Rgb operator-(const Rgb &other) const { return {r - other.r, g - other.g, b - other.b}; }
    Rgb operator*(double factor) const { return {r * factor, g * factor, b * factor}; }
    Rgb operator*(const Rgb &other) const { return {r * other.r, g * other.g, b * other.b}; }
};

inline Rgb Mix(const Rgb &from, const Rgb &to, double t)
{
    return from + (to - from) * t;
}

// The edges must differ. A falling pair reverses the ramp: edges 10 and 0 give 1 at x = 0 and 0 at
// x = 10.
inline double Smoothstep(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}
