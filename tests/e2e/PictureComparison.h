#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

// How a part of a screenshot compares with a picture drawn there at its natural size.
struct PictureComparison
{
    int differing = 0;
    // The first differing pixel, for a failure message; empty when none differs.
    QString first;

    bool Matches() const { return differing == 0; }
};

// Compares every pixel of `area` (screen coordinates) of `shot` with the pixel of `picture`
// that lands there when the picture's top-left corner is at `origin`. A pixel differs when a
// channel is off by more than `tolerance`, or when the picture has no pixel there.
PictureComparison ComparePicture(const QImage &shot, const QRect &area, const QImage &picture,
                                 QPoint origin, int tolerance);
