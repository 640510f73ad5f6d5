#pragma once

#include "components/Component.h"

#include <QByteArray>
#include <QString>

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
};
