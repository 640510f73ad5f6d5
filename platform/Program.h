#pragma once

#include "MessageBoxes.h"
#include "ScreenMetrics.h"
#include "SystemClock.h"
#include "qt/QtMessageBoxes.h"
#include "qt/QtSystemTimers.h"

#include <QApplication>
#include <memory>

class TApplication;
class TerminationSignals;

// Run-time start-up and its end: Qt's application, the application object with
// the system's services, and the terminationSignals that end the program. It lives for the
// whole of the program body.
class TProgram
{
public:
    TProgram(int &argc, char **argv);
    ~TProgram();

private:
    QApplication qt;
    SystemClock clock;
    QtSystemTimers timers;
    QtMessageBoxes boxes;
    ScreenMetrics screen;
    std::unique_ptr<TApplication> application;
    std::unique_ptr<TerminationSignals> terminationSignals;
};
