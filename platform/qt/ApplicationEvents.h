#pragma once

#include <QObject>

class TApplication;

// The application-wide events that Qt sends to its application object.
class ApplicationEvents : public QObject
{
public:
    explicit ApplicationEvents(TApplication &application);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TApplication &application;
};
