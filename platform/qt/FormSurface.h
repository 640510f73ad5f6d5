#pragma once

#include "AccessibleItem.h"

#include <QWidget>
#include <vector>

class WindowOwner;

// A form's client area: its colour, then its graphic controls in creation order.
// The windowed controls' widgets are its children, above all of that. Assistive
// technology sees the graphic controls as its children too.
class FormSurface : public QWidget
{
public:
    explicit FormSurface(const WindowOwner &owner);
    void SetColor(const QColor &value);

    // The painted controls, for assistive technology, and the news that they changed.
    std::vector<AccessibleItem> AccessibleItems() const;
    void AccessibleItemsChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const WindowOwner &owner;
    QColor color;
};
