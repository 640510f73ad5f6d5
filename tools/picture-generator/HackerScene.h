#pragma once

#include <QPainter>

// The cartoon of a grinning blue figure with a large skull-like head and
// glasses, hunched over a keyboard in front of a glowing monitor. Laid out on a
// 332 x 373 area whose top 305 rows hold all that matters; the background is
// left to the caller. Both the login window's large picture and the credits
// collage show it.
void DrawHackerScene(QPainter &painter);
