#pragma once

#include <QRect>
#include <QString>

// A control that the form paints, as assistive technology is told of it: it has no widget
// that could tell.
struct AccessibleItem
{
    enum class Role
    {
        Text,
        Picture
    };

    Role role = Role::Text;
    QString name;
    // On the client area.
    QRect bounds;
    // Visible, and not wholly covered by what is painted over it.
    bool shown = false;

    bool operator==(const AccessibleItem &) const = default;
};
