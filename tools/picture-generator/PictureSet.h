#pragma once

#include <QDir>

// Draws every picture and the icon and writes them under `resources`:
// pictures/skull.bmp, pictures/hacker.jpg, pictures/credits.jpg,
// pictures/waterfall.jpg, icon/project1.ico and icon/project1-N.png.
void WritePictureSet(const QDir &resources);
