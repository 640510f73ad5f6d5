#pragma once

#include "components/Component.h"

#include <QByteArray>
#include <QString>
#include <functional>

// What the window-description reader offers the components while they read
// their properties.
class ReadContext
{
public:
    virtual ~ReadContext() = default;
    // The window's event handler of that name; raises when there is none.
    virtual TNotifyEvent Handler(const QString &name) const = 0;
    // The bytes of a file that the program carries, named relative to its resources.
    virtual QByteArray Resource(const QString &file) const = 0;
    // Hands resolve the window's component of that name once the whole description is read,
    // so that a property can name a component described after it. Reading fails when there
    // is none, or when resolve raises.
    virtual void Reference(const QString &name,
                           std::function<void(TComponent *)> resolve) const = 0;
};
