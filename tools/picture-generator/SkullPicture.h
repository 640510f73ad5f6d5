#pragma once

#include <QImage>

// The login window's small picture, 90 x 92: a white skull in a dark pirate's
// head scarf and eye patch over two crossed bones, on black.
QImage DrawSkullPicture();
