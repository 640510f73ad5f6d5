#pragma once

#include "qt/DisplayConnection.h"
#include "qt/QtMessageBoxes.h"
#include "qt/QtSystemTimers.h"
#include "qt/TerminationSignals.h"
#include "services/MessageBoxes.h"
#include "services/ScreenMetrics.h"
#include "services/SystemClock.h"

#include <QApplication>
#include <memory>

class DigestVerifier;
class TApplication;

// Run-time start-up and its end: the signals that end the program, Qt's application, and
// the application object with the system's services. It lives for the whole of the program
// body.
class TRunTime
{
public:
    // `desktopFileName` as TApplication takes it; `verifier`, which must outlive the run
    // time, comes from the password library, which the platform does not know.
    TRunTime(int &argc, char **argv, const QString &desktopFileName,
             const DigestVerifier &verifier);
    ~TRunTime();

private:
    // First, so that a signal ends the program even while Qt connects to the display.
    TerminationSignals terminationSignals;
    DisplayConnection display;
    QApplication qt;
    SystemClock clock;
    QtSystemTimers timers;
    QtMessageBoxes boxes;
    ScreenMetrics screen;
    std::unique_ptr<TApplication> application;
};
