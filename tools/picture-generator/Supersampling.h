#pragma once

#include <QImage>
#include <QPainter>

#include <functional>

// Draws at `factor` times the size and averages down, which smooths the edges of
// small shapes and thin strokes far better than antialiasing alone.
QImage RenderSupersampled(QSize size, int factor, const std::function<void(QPainter &)> &draw);
