#pragma once

#include <QObject>
#include <functional>

// The application-wide events that Qt sends to its application object.
class ApplicationEvents : public QObject
{
public:
    explicit ApplicationEvents(std::function<void()> localeChanged);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> localeChanged;
};
