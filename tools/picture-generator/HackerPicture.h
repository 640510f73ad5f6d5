#pragma once

#include <QImage>

// The login window's large picture, 332 x 373: the blue skull-headed figure at
// its keyboard and monitor, two text windows floating behind it, on black.
QImage drawHackerPicture();
