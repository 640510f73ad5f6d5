#pragma once

#include <QImage>
#include <QPainter>

// The login window's large picture, 332 x 373: the blue skull-headed figure at
// its keyboard and monitor, two text windows floating behind it, on black.
QImage DrawHackerPicture();

// Paints the same picture on a 332 x 373 area, for the credits collage to show it smaller.
void PaintHackerPicture(QPainter &painter);
