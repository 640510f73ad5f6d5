#include "TitleBar.h"

#include "Bevel.h"
#include "ColorMapping.h"
#include "FormWindow.h"
#include "WindowOwner.h"

#include <QApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <iterator>

namespace {

// The bar's layout, in pixels: the icon at its left end; at its right end the minimize and
// maximize buttons side by side and the close button a little apart from them; the caption
// between, kept clear of both.
constexpr int IconSize = 16;
constexpr int EndGap = 2;     // between either end of the bar and the icon or the close button
constexpr int CloseGap = 2;   // between the maximize and close buttons
constexpr int CaptionGap = 4; // between the caption and the icon or the buttons
constexpr int ButtonWidth = 16;
constexpr int ButtonHeight = 14;
constexpr int CaptionPixelSize = 12;

// A button's glyph is placed from this point of the button, one pixel further right and down
// while the button is held down; the shapes below are in pixels from it.
constexpr QPoint GlyphPlace{4, 3};
constexpr QPoint SunkenShift{1, 1};

// Minimize: a bar two pixels thick, low in the button.
constexpr QRect MinimizeBar{0, 5, 6, 2};
// Maximize: one window, 9 by 8 pixels. Restore, shown while maximized: two smaller windows,
// the front one at the lower left hiding part of the one behind. Each is the outline that a
// pen one pixel wide draws (covering one pixel more each way than the rectangle says).
constexpr QRect MaximizeWindow{0, 0, 8, 7};
constexpr QRect RestoreBackWindow{2, 0, 5, 4};
constexpr QRect RestoreFrontWindow{0, 3, 5, 4};
// A window glyph's title: its outline's top, two pixels thick.
constexpr int GlyphTitleThickness = 2;
// Close: a cross of two diagonals 8 pixels square, drawn smooth.
constexpr QLine CloseStrokes[] = {{0, 0, 7, 7}, {7, 0, 0, 7}};
constexpr qreal CloseStrokeWidth = 1.6;

// Liberation Sans alone: fontconfig's fallback gives the Arabic letters DejaVu Sans all the
// same, and a second family named here would make Qt gather fallback lists up front.
QFont CaptionFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(CaptionPixelSize);
    font.setBold(true);
    return font;
}

// The pixels that a one-pixel pen covers drawing the outline.
QRect Covered(const QRect &outline)
{
    return outline.adjusted(0, 0, 1, 1);
}

void PaintWindowGlyph(QPainter &painter, const QRect &outline)
{
    painter.drawRect(outline);
    QRect title = Covered(outline);
    title.setHeight(GlyphTitleThickness);
    painter.fillRect(title, Qt::black);
}

} // namespace

TitleBar::TitleBar(FormWindow &window) : QWidget(&window), window(window)
{
    setFocusPolicy(Qt::NoFocus);
}

QRect TitleBar::PartRect(Part part) const
{
    const int top = (height() - ButtonHeight) / 2;
    const int right = width() - EndGap;
    switch (part) {
    case Part::Icon:
        return {EndGap, (height() - IconSize) / 2, IconSize, IconSize};
    case Part::Close:
        return {right - ButtonWidth, top, ButtonWidth, ButtonHeight};
    case Part::Maximize:
        return {right - 2 * ButtonWidth - CloseGap, top, ButtonWidth, ButtonHeight};
    case Part::Minimize:
        return {right - 3 * ButtonWidth - CloseGap, top, ButtonWidth, ButtonHeight};
    default:
        return rect();
    }
}

TitleBar::Part TitleBar::PartAt(const QPoint &pos) const
{
    for (Part part : {Part::Icon, Part::Minimize, Part::Maximize, Part::Close})
        if (PartRect(part).contains(pos))
            return part;
    return Part::Caption;
}

void TitleBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool active = window.isActiveWindow();
    QLinearGradient gradient(0, 0, width(), 0);
    gradient.setColorAt(0, ToQColor(active ? clActiveCaption : clInactiveCaption));
    gradient.setColorAt(1, ToQColor(active ? clGradientActiveCaption : clGradientInactiveCaption));
    painter.fillRect(rect(), gradient);

    window.Owner().WindowIcon().paint(&painter, PartRect(Part::Icon));

    const int iconRight = PartRect(Part::Icon).right();
    const QRect text(iconRight + CaptionGap, 0,
                     PartRect(Part::Minimize).left() - iconRight - 2 * CaptionGap, height());
    painter.setFont(CaptionFont());
    painter.setPen(ToQColor(active ? clCaptionText : clInactiveCaptionText));
    const QString shown =
        painter.fontMetrics().elidedText(window.Caption(), Qt::ElideRight, text.width());
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);

    for (Part part : {Part::Minimize, Part::Maximize, Part::Close})
        PaintButton(painter, part);
}

void TitleBar::PaintButton(QPainter &painter, Part part) const
{
    const bool sunken = pressed == part && pressedInside;
    const QRect r = PartRect(part);
    PaintBevel(painter, r, sunken ? Bevel::SunkenButton : Bevel::RaisedButton);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.save();
    painter.translate(r.topLeft() + GlyphPlace + (sunken ? SunkenShift : QPoint()));
    switch (part) {
    case Part::Minimize:
        painter.fillRect(MinimizeBar, Qt::black);
        break;
    case Part::Maximize:
        if (window.Maximized()) {
            PaintWindowGlyph(painter, RestoreBackWindow);
            painter.fillRect(Covered(RestoreFrontWindow), ToQColor(clBtnFace));
            PaintWindowGlyph(painter, RestoreFrontWindow);
        } else {
            PaintWindowGlyph(painter, MaximizeWindow);
        }
        break;
    case Part::Close:
        painter.setPen(QPen(Qt::black, CloseStrokeWidth));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawLines(CloseStrokes, int(std::size(CloseStrokes)));
        break;
    default:
        break;
    }
    painter.restore();
}

void TitleBar::mousePressEvent(QMouseEvent *event)
{
    const QPoint global = event->globalPosition().toPoint();
    if (event->button() == Qt::RightButton) {
        window.ShowSystemMenu(global);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    pressed = PartAt(event->position().toPoint());
    pressedInside = true;
    if (pressed == Part::Icon) {
        pressed = Part::None;
        window.ShowSystemMenu(mapToGlobal(rect().bottomLeft()));
    } else if (pressed == Part::Caption) {
        // The move starts once the mouse moves, so that a double click still
        // reaches the title bar: a window manager's move grabs the pointer.
        pressed = Part::None;
        dragStart = global;
        armed = true;
    }
    update();
}

void TitleBar::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint global = event->globalPosition().toPoint();
    if (armed && (global - dragStart).manhattanLength() >= QApplication::startDragDistance()) {
        armed = false;
        dragging = true;
        window.BeginMove(dragStart, global);
        return;
    }
    if (dragging) {
        window.DragTo(global);
        return;
    }
    if (pressed != Part::None) {
        const bool inside = PartRect(pressed).contains(event->position().toPoint());
        if (inside != pressedInside) {
            pressedInside = inside;
            update(PartRect(pressed));
        }
    }
}

void TitleBar::mouseReleaseEvent(QMouseEvent *)
{
    armed = false;
    if (dragging) {
        dragging = false;
        window.EndDrag();
        return;
    }
    const Part released = pressedInside ? pressed : Part::None;
    pressed = Part::None;
    update();
    Activate(released);
}

void TitleBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    const Part part = PartAt(event->position().toPoint());
    if (part == Part::Caption)
        window.ToggleMaximized();
    else if (part == Part::Icon)
        window.RequestClose();
    else
        mousePressEvent(event);
}

void TitleBar::Activate(Part part)
{
    switch (part) {
    case Part::Minimize:
        window.Minimize();
        break;
    case Part::Maximize:
        window.ToggleMaximized();
        break;
    case Part::Close:
        window.RequestClose();
        break;
    default:
        break;
    }
}
