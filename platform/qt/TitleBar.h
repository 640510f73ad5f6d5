#pragma once

#include <QWidget>

class FormWindow;

// A form's title bar: the application icon (which opens the system menu), the
// form's caption, and the minimize, maximize or restore, and close buttons.
class TitleBar : public QWidget
{
public:
    explicit TitleBar(FormWindow &window);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    enum class Part
    {
        None,
        Icon,
        Caption,
        Minimize,
        Maximize,
        Close
    };

    Part PartAt(const QPoint &pos) const;
    QRect PartRect(Part part) const;
    void PaintButton(QPainter &painter, Part part) const;
    void Activate(Part part);

    FormWindow &window;
    Part pressed = Part::None;
    bool pressedInside = false;
    bool armed = false;
    bool dragging = false;
    QPoint dragStart;
};
