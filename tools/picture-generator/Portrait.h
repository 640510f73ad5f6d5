#pragma once

#include <QPainter>
#include <QRectF>

// A drawn head-and-shoulders portrait of a young man with dark hair, dark
// eyes, a white collar and a dark jacket, before a soft studio background,
// filling `frame` (scaled to its height and centred).
void DrawPortrait(QPainter &painter, const QRectF &frame);
