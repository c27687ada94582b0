#pragma once
// Everything the program asks CUPS itself, in one place: whether the print
// service runs, and the state of a queue. Qt's print support cannot tell
// that a queue refuses jobs, or that it is paused and holds them. These calls
// block while the service does not answer: make them off the user-interface
// thread (a print run does).

#include <QString>

// Does the print service take connections at all?
bool printServiceRunning();

struct QueueState
{
    bool known = false;     // the service told us about the queue
    bool accepting = true;  // takes new jobs (cupsreject turns this off)
    bool stopped = false;   // holds its jobs: paused (cupsdisable) or stopped after an error
    QString stateMessage;   // CUPS's own words on the state, if any
};

// `printerName` is "queue" or "queue/instance", as Qt names printers.
QueueState queryQueue(const QString &printerName);
