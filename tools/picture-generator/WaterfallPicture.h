#pragma once

#include <QImage>

// The content window's large picture, 697 x 589: a waterfall cascading over
// moss-covered rocks in green woods, with two lines of Arabic calligraphy in
// rainbow colours across its middle, inside the square (columns 48 to 624,
// rows 0 to 576) that the window shows.
QImage DrawWaterfallPicture();
