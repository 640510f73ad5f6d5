#pragma once

#include <QImage>

// The application icon drawn at `size` x `size` pixels with alpha: a software
// box in three-quarter view, white and light blue with an orange and green
// panel on its front face, and a silver compact disc standing in front of the
// box's lower right part, over a soft shadow. Drawn as vectors at every size;
// the smaller sizes leave out the finer details.
QImage DrawIcon(int size);
