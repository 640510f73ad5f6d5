#pragma once

#include <QPainter>
#include <QRectF>

// One of the credits collage's two bottom panels: the green and white fields of
// Algeria's flag with its red crescent and star set in an eye, a red rose, a
// small portrait inset, a patriotic slogan and a line of caption text.
void DrawFlagPanel(QPainter &painter, const QRectF &frame);
