#pragma once

#include <QWidget>

class WindowOwner;

// A form's client area: its colour, then its graphic controls in creation order.
// The windowed controls' widgets are its children, above all of that.
class FormSurface : public QWidget
{
public:
    explicit FormSurface(const WindowOwner &owner);
    void SetColor(const QColor &value);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const WindowOwner &owner;
    QColor color;
};
