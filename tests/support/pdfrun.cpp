/*
 * Runs a PDF request through a SheetRun until it ends. sheetEnded records the first failure's text
 * and counts the sheets sent; a local event loop waits for finished; then the document is taken
 * out of the run.
 */
#include "support/pdfrun.h"

#include "run/sheetrun.h"
#include "session/outputproblemtext.h"
#include "session/sheetsession.h"

#include <QEventLoop>

PdfRunResult runPdfSheets(const PdfOutput &output, int sheets, const SheetContent &content)
{
    PdfRunResult result;
    SheetRun run(SheetSession::pdfRequest(sheets, output), content);
    QEventLoop loop;
    // Set by the finished handler, so a run that ends inside start() skips exec(), where the quit
    // already sent would be missed.
    bool finished = false;
    QObject::connect(&run, &SheetRun::sheetEnded, &run, [&](const SheetOutcome &outcome) {
        if (outcome.kind == SheetOutcome::Kind::Failed && result.failure.isEmpty())
            result.failure = outputProblemText(outcome.problem);
        if (outcome.kind == SheetOutcome::Kind::Sent)
            ++result.sent;
    });
    QObject::connect(&run, &SheetRun::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    run.start();
    // The run ends from the event loop, and ends once it has begun.
    if (!finished)
        loop.exec();
    result.document = run.takeDocument();
    return result;
}
