/*
 * Sends each sheet as a print job of its own on the default printer. Open's step builds the
 * PrinterSurface on the step thread and leaves it in the shared m_opened. Draw takes it from
 * there, draws the sheet, and gets the finished page back into m_drawn through the EndDoc
 * hand-over. Send's step then calls EndDoc on that page, which begins and finishes the job. The
 * calls must come in that order, since draw dereferences what open's step filled.
 */
#include "run/printerdestination.h"

#include "cards/drawsheet.h"
#include "cards/pagetarget.h"
#include "output/printersurface.h"
#include "run/sheetfailure.h"

#include <utility>

PrinterDestination::PrinterDestination(JobName jobName, const QPageSize &paper)
    : m_jobName(std::move(jobName)), m_paper(paper)
{
}

PrinterDestination::~PrinterDestination() = default;

BlockingStep PrinterDestination::open(int sheet, int sheets)
{
    end();
    m_opened = std::make_shared<std::unique_ptr<PrinterSurface>>();
    const QString job = m_jobName ? m_jobName(sheet, sheets) : QString();
    // The step holds copies of the holder, the job name and the paper, so it never touches this.
    // Failures to find a printer or a willing queue become the outcomes the run names; any other
    // SurfaceError passes on unchanged.
    return {[opened = m_opened, job, paper = m_paper] {
        try {
            *opened = PrinterSurface::openDefaultPrinter(job, paper);
        } catch (const SurfaceError &error) {
            using Kind = OutputProblem::Kind;
            switch (error.problem().kind) {
            case Kind::PrintServiceNotRunning:
            case Kind::DefaultPrinterMissing:
            case Kind::NoDefaultPrinter:
                throw SheetFailure(SheetOutcome::Failure::NoPrinter, error.problem());
            case Kind::QueueNotAccepting:
                throw SheetFailure(SheetOutcome::Failure::QueueRefuses, error.problem());
            default:
                throw;
            }
        }
    }};
}

void PrinterDestination::draw(const SheetContent &content)
{
    std::unique_ptr<PrinterSurface> page = std::move(*m_opened);
    m_opened.reset();
    const QueueState queue = page->queueState();
    m_sending = {};
    // Open already refused queues that do not accept jobs, so a stopped queue here is one that
    // holds jobs. The sheet is reported as Waiting, with CUPS's words on why.
    m_sending.kind = queue.stopped ? SheetOutcome::Kind::Waiting : SheetOutcome::Kind::Sent;
    m_sending.printer = page->printer().printerName();
    if (queue.stopped)
        m_sending.queueMessage = queue.stateMessage;
    // The finished page comes back at EndDoc, to be sent by the next step.
    page->handOverAtEndDoc([this](std::unique_ptr<PrinterSurface> done) { m_drawn = std::move(done); });
    PageTarget target([&page]() -> std::unique_ptr<PrinterPage> { return std::move(page); });
    // The hand-over fills m_drawn only if drawSheet reached EndDoc on the page. An empty m_drawn
    // therefore fails the sheet even when no problem was returned.
    if (const OutputProblem failure = drawSheet(target, content); failure || !m_drawn) {
        m_drawn.reset();
        throw SheetFailure(SheetOutcome::Failure::SheetFailed, failure);
    }
}

BlockingStep PrinterDestination::send()
{
    // The page goes along: should the service stop answering, it finishes alone.
    return {[page = std::shared_ptr<PrinterSurface>(std::move(m_drawn))] { page->EndDoc(); }};
}

void PrinterDestination::end()
{
    // A page opened for a sheet that never went: no job was begun for it.
    m_opened.reset();
    m_drawn.reset();
}
