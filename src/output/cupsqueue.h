#pragma once
// Everything the program asks CUPS itself, in one place: whether the print
// service runs, which printer is the default and with what options, and the
// state of a queue. Qt's print support cannot tell that a queue refuses
// jobs, or that it is paused and holds them; and it takes the default from
// the server's list of printers, missing a default the user named in
// LPDEST, PRINTER or ~/.cups/lpoptions that lp prints to. These calls
// block while the service does not answer: make them off the user-interface
// thread (a print run does).

#include <QList>
#include <QString>

#include <utility>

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

struct DefaultDestination
{
    // "queue" or "queue/instance", as Qt names printers; empty when there is none.
    QString name;
    // A default named in LPDEST, PRINTER or an lpoptions file that the
    // service does not have; empty otherwise.
    QString missing;
    // The options set for it (lpoptions -p NAME -o ...), as lp sends them
    // with a job: PageSize=A5, sides=two-sided-long-edge, ...
    QList<std::pair<QString, QString>> options;
};

// The default destination as lp and lpstat -d find it: LPDEST, then PRINTER,
// then the user's and the system's lpoptions, then the server's default.
DefaultDestination defaultDestination();
