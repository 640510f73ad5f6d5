#pragma once

#include "services/MessageBoxes.h"

// The modal boxes as Qt's message boxes.
class QtMessageBoxes : public MessageBoxes
{
public:
    void Error(const QString &caption, const QString &text) override;
    void Fatal(const QString &caption, const QString &text) override;
    void Message(const QString &caption, const QString &text) override;
};
