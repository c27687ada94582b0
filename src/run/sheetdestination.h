#pragma once
// Where the sheets of a run go: the default printer, a PDF document, or a
// test's stand-in. SheetRun takes every sheet through the same steps,
//
//   open  ->  draw  ->  send  ->  sent
//
// on its own thread. What may block (the print service, a slow disk) comes
// back from open() and send() as a BlockingStep, which the run hands to its
// step thread with the deadline, if any: so the run has one path for every
// destination and never waits itself. A step that fails throws
// SheetFailure; the run words any other exception as a sheet that failed.

#include "cards/sheetcontent.h"
#include "run/sheetoutcome.h"

#include <QByteArray>

#include <functional>

struct BlockingStep
{
    // Runs on the run's step thread; none: nothing blocks. It owns all it
    // touches: past its deadline it is left to end alone, and the run and
    // this destination may be gone by then.
    std::function<void()> work;
    // It waits for the print service: past the run's deadline the sheet fails
    // as not answering. A file written to a disk has no deadline.
    bool waitsForPrintService = true;
};

class SheetDestination
{
public:
    virtual ~SheetDestination() = default;

    // A failed sheet ends the run (a document is lost with it); a printer
    // goes on with the next sheet.
    virtual bool failureEndsRun() const = 0;

    // Makes ready for sheet `sheet` of `sheets` (the first begins a run
    // afresh): the step that opens its page.
    virtual BlockingStep open(int sheet, int sheets) = 0;
    // Draws the sheet on the page opened, here, where the list and the
    // generator live.
    virtual void draw(const SheetContent &content) = 0;
    // The step that sends the sheet drawn (a PDF's last: writes the file).
    virtual BlockingStep send() = 0;
    // Once sent: what the sheet became (sent, waiting in a paused queue, or
    // cancelled before it was put in place); the run numbers it.
    virtual SheetOutcome sent() = 0;

    // The run was cancelled: a step in flight may end short of its work.
    virtual void cancel() {}
    // The run has ended: what it left unfinished goes.
    virtual void end() {}
    // A document made in memory, once the run has sent every sheet.
    virtual QByteArray takeDocument() { return {}; }
};
