#pragma once

class QPainter;
class QRect;

// The classic three-dimensional edges, in the system colours.
enum class Bevel
{
    // A window's frame: light inner edges at the top and left, dark ones at the bottom and
    // right, all within a dark outline at the bottom and right.
    WindowFrame,
    // A push button, raised and pressed in.
    RaisedButton,
    SunkenButton
};

// Fills rect with the button face and draws its edges.
void PaintBevel(QPainter &painter, const QRect &rect, Bevel bevel);
