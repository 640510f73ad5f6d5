#pragma once

#include <QObject>

// Drops the input that reaches a window after it was hidden. Clicks and keys that queue up
// while a handler runs (a password check takes a tenth of a second and more) are delivered
// once it returns, by then perhaps to a window that the handler hid, whose buttons would
// run their handlers again.
class HiddenWindowInput : public QObject
{
public:
    HiddenWindowInput();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
