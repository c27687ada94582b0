/*
 * Takes a run of sheets through one destination, one sheet at a time. startSheet opens, opened
 * draws and sends, and sent records the outcome, while blocking steps run on m_steps so the event
 * loop goes on. Every move to the next sheet goes through goOn, which queues a single startSheet,
 * so start's caller and sheetEnded's listeners have returned first. Shared flags decide where the
 * run stops: m_cancelled and m_stopped end it at the next startSheet, and m_holding parks it
 * between sheets until resume. m_deadline fails a print-service step that outlasts
 * PrintServiceDeadline.
 */
#include "run/sheetrun.h"

#include "cards/drawsurface.h"
#include "run/pdfdocumentdestination.h"
#include "run/printerdestination.h"
#include "run/sheetdestination.h"
#include "run/sheetfailure.h"

#include <utility>

namespace {

std::unique_ptr<SheetDestination> destinationOf(SheetRequest request)
{
    // A request with pdf set makes one PDF document; otherwise each sheet goes to the default
    // printer.
    if (request.pdf)
        return std::make_unique<PdfDocumentDestination>(std::move(*request.pdf));
    return std::make_unique<PrinterDestination>(std::move(request.jobName), request.paper);
}

// A step's failure as the outcome names it.
SheetOutcome::Failure failureOf(const std::exception_ptr &thrown, OutputProblem &problem)
{
    try {
        // Rethrowing is how the type is found. A SheetFailure keeps its own kind, while a
        // SurfaceError or any other std::exception counts as SheetFailed. The last of these
        // becomes an Unexpected problem carrying its what() text.
        std::rethrow_exception(thrown);
    } catch (const SheetFailure &failure) {
        problem = failure.problem();
        return failure.failure();
    } catch (const SurfaceError &error) {
        problem = error.problem();
    } catch (const std::exception &error) {
        problem = OutputProblem::of(OutputProblem::Kind::Unexpected, {}, QString::fromLocal8Bit(error.what()));
    }
    return SheetOutcome::Failure::SheetFailed;
}

} // namespace

SheetRun::SheetRun(SheetRequest request, const SheetContent &content, QObject *parent)
    : SheetRun(destinationOf(request), request.sheets, content, parent)
{
}

SheetRun::SheetRun(std::unique_ptr<SheetDestination> destination, int sheets, const SheetContent &content,
                   QObject *parent)
    : QObject(parent), m_destination(std::move(destination)), m_sheets(sheets), m_content(content)
{
    // Single shot: it is started afresh for each step that waits for the print service.
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(PrintServiceDeadline);
    connect(&m_deadline, &QTimer::timeout, this, &SheetRun::deadlinePassed);
}

SheetRun::~SheetRun()
{
    // A step left behind stops short where it can: a file is not put in place.
    if (m_running)
        m_destination->cancel();
}

QByteArray SheetRun::takeDocument()
{
    return m_destination->takeDocument();
}

void SheetRun::start()
{
    if (m_running)
        return;
    m_running = true;
    m_cancelled = false;
    m_stopped = false;
    m_holding = false;
    // Resetting every flag lets a run that has finished be started again from sheet 1.
    m_sheet = 0;
    // Never from inside the caller: it hears of the first sheet once it has returned.
    m_betweenSheets = true;
    goOn();
}

void SheetRun::cancel()
{
    // The sheet in flight ends as it will; the next one never starts.
    if (!m_running || m_cancelled)
        return;
    m_cancelled = true;
    m_destination->cancel();
    // Between sheets nothing else will call goOn, so cancel does. Clearing m_holding matters
    // because a held run's startSheet returns before it can end the run.
    if (m_betweenSheets) {
        m_holding = false;
        goOn();
    }
}

void SheetRun::hold()
{
    if (m_running)
        m_holding = true;
}

void SheetRun::resume()
{
    m_holding = false;
    if (m_running && m_betweenSheets)
        goOn();
}

void SheetRun::goOn()
{
    // Only one startSheet is ever queued. If cancel and endSheet both call goOn before it runs, it
    // runs once.
    if (m_goingOn)
        return;
    m_goingOn = true;
    QMetaObject::invokeMethod(this, &SheetRun::startSheet, Qt::QueuedConnection);
}

void SheetRun::startSheet()
{
    m_goingOn = false;
    // A held run returns with m_betweenSheets still true, so resume or cancel can pick it up.
    if (!m_running || m_holding)
        return;
    m_betweenSheets = false;
    // With m_sheets 3, the call after the third sheet finds m_sheet 3 and ends the run. With
    // m_sheets 0, finished is emitted without any sheetStarted.
    if (m_cancelled || m_stopped || m_sheet >= m_sheets) {
        m_running = false;
        m_destination->end();
        emit finished();
        return;
    }
    ++m_sheet;
    emit sheetStarted(m_sheet, m_sheets);
    try {
        runStep(m_destination->open(m_sheet, m_sheets), &SheetRun::opened);
    } catch (...) {
        failSheet(std::current_exception());
    }
}

void SheetRun::runStep(BlockingStep step, void (SheetRun::*next)())
{
    if (!step.work) {
        (this->*next)();
        return;
    }
    m_steps.run(std::move(step.work), [this, next](std::exception_ptr thrown) {
        m_deadline.stop();
        if (thrown)
            failSheet(thrown);
        else
            (this->*next)();
    });
    // Only print-service steps are timed. The PDF file write sets waitsForPrintService false and
    // may take as long as the disk needs.
    if (step.waitsForPrintService)
        m_deadline.start();
}

void SheetRun::opened()
{
    // A cancel that came while the page was opening skips drawing. The opened page is dropped by
    // end() when the run ends.
    if (m_cancelled) {
        SheetOutcome cancelled;
        cancelled.kind = SheetOutcome::Kind::Cancelled;
        endSheet(cancelled);
        return;
    }
    try {
        m_destination->draw(m_content);
        runStep(m_destination->send(), &SheetRun::sent);
    } catch (...) {
        failSheet(std::current_exception());
    }
}

void SheetRun::sent()
{
    try {
        endSheet(m_destination->sent());
    } catch (...) {
        failSheet(std::current_exception());
    }
}

void SheetRun::deadlinePassed()
{
    // The late step is let go to end alone. endSheet turns the NotAnswering failure into Cancelled
    // if the run was cancelled meanwhile.
    m_steps.drop();
    SheetOutcome failed;
    failed.kind = SheetOutcome::Kind::Failed;
    failed.failure = SheetOutcome::Failure::NotAnswering;
    failed.problem = OutputProblem::of(OutputProblem::Kind::NotAnswering);
    endSheet(std::move(failed));
}

void SheetRun::failSheet(const std::exception_ptr &thrown)
{
    SheetOutcome failed;
    failed.kind = SheetOutcome::Kind::Failed;
    failed.failure = failureOf(thrown, failed.problem);
    endSheet(std::move(failed));
}

void SheetRun::endSheet(SheetOutcome ended)
{
    ended.sheet = m_sheet;
    ended.sheets = m_sheets;
    if (ended.kind == SheetOutcome::Kind::Failed) {
        // The user stopped the run: a sheet that did not make it is theirs, not a failure.
        if (m_cancelled) {
            ended.kind = SheetOutcome::Kind::Cancelled;
            ended.failure = SheetOutcome::Failure::None;
            ended.problem = {};
        }
        // A PDF destination sets m_stopped here, so the next startSheet ends the run; a printer
        // goes on with the next sheet.
        if (m_destination->failureEndsRun())
            m_stopped = true;
    }
    // Set before the signal, so that a listener calling cancel or resume from sheetEnded sees the
    // run as between sheets.
    m_betweenSheets = true;
    emit sheetEnded(ended);
    // Queued: the listeners have returned for this sheet before the next begins.
    if (!m_holding)
        goOn();
}
