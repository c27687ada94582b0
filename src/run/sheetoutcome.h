#pragma once
// What became of one sheet of a run, as a value: the window words it as a
// box, the command line as a line on standard error.

#include "cards/outputproblem.h"

#include <QString>

struct SheetOutcome
{
    enum class Kind {
        Sent,      // the print service has the page; in a PDF run, the document
                   // has it (the last sheet: the file is in place)
        Waiting,   // sent to a paused or stopped queue: it waits there
        Failed,    // not printed; `failure` and `problem` say why
        Cancelled, // the user stopped the run before or while this sheet was made
    };
    enum class Failure {
        None,
        NoPrinter,    // no print service, or no default printer set up
        QueueRefuses, // the queue does not accept jobs
        NotAnswering, // the print service did not answer in time
        SheetFailed,  // the sheet could not be drawn or the job not finished
        NotSaved,     // the PDF file could not be written (or may not be, there)
    };

    int sheet = 0;
    int sheets = 0;
    Kind kind = Kind::Sent;
    Failure failure = Failure::None;
    OutputProblem problem; // when failed: CUPS's own words included
    QString printer;      // the queue the sheet went to
    QString queueMessage; // CUPS's words on a paused queue's state
};
