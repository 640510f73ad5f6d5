#include "TitleBar.h"

#include "Bevel.h"
#include "ColorMapping.h"
#include "FormWindow.h"
#include "WindowOwner.h"

#include <QApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int ButtonWidth = 16;
constexpr int ButtonHeight = 14;

QFont CaptionFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(12);
    font.setBold(true);
    return font;
}

} // namespace

TitleBar::TitleBar(FormWindow &window) : QWidget(&window), window(window)
{
    setFocusPolicy(Qt::NoFocus);
}

QRect TitleBar::PartRect(Part part) const
{
    const int top = (height() - ButtonHeight) / 2;
    const int right = width() - 2;
    switch (part) {
    case Part::Icon:
        return {2, (height() - 16) / 2, 16, 16};
    case Part::Close:
        return {right - ButtonWidth, top, ButtonWidth, ButtonHeight};
    case Part::Maximize:
        return {right - 2 * ButtonWidth - 2, top, ButtonWidth, ButtonHeight};
    case Part::Minimize:
        return {right - 3 * ButtonWidth - 2, top, ButtonWidth, ButtonHeight};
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

    const QRect text(PartRect(Part::Icon).right() + 4, 0,
                     PartRect(Part::Minimize).left() - PartRect(Part::Icon).right() - 8, height());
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
    QRect r = PartRect(part);
    PaintBevel(painter, r, sunken ? Bevel::SunkenButton : Bevel::RaisedButton);
    const QPoint offset = sunken ? QPoint(1, 1) : QPoint(0, 0);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    const QRect glyph = r.adjusted(4, 3, -5, -4).translated(offset);
    switch (part) {
    case Part::Minimize:
        painter.fillRect(QRect(glyph.left(), glyph.bottom() - 1, 6, 2), Qt::black);
        break;
    case Part::Maximize:
        if (window.Maximized()) {
            painter.drawRect(glyph.left() + 2, glyph.top(), 5, 4);
            painter.fillRect(glyph.left() + 2, glyph.top(), 6, 2, Qt::black);
            painter.fillRect(glyph.left(), glyph.top() + 3, 6, 5, ToQColor(clBtnFace));
            painter.drawRect(glyph.left(), glyph.top() + 3, 5, 4);
            painter.fillRect(glyph.left(), glyph.top() + 3, 6, 2, Qt::black);
        } else {
            painter.drawRect(glyph.left(), glyph.top(), 8, 7);
            painter.fillRect(glyph.left(), glyph.top(), 9, 2, Qt::black);
        }
        break;
    case Part::Close:
        painter.setPen(QPen(Qt::black, 1.6));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawLine(glyph.topLeft(), glyph.bottomRight() + QPoint(1, 1));
        painter.drawLine(glyph.topRight() + QPoint(1, 0), glyph.bottomLeft() + QPoint(0, 1));
        painter.setRenderHint(QPainter::Antialiasing, false);
        break;
    default:
        break;
    }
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
