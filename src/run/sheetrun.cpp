#include "run/sheetrun.h"

#include "cards/pagetarget.h"
#include "output/pdfsheets.h"
#include "cards/drawsheet.h"
#include "run/offthread.h"
#include "output/printersurface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFutureWatcher>

namespace {

using PageWatcher = QFutureWatcher<std::unique_ptr<PrinterSurface>>;
using SendWatcher = QFutureWatcher<void>;
using WriteWatcher = QFutureWatcher<QString>;

// A failure of a step off this thread, typed.
SheetOutcome::Failure failureOf(const std::exception_ptr &thrown, QString &reason)
{
    try {
        std::rethrow_exception(thrown);
    } catch (const NoDefaultPrinter &error) {
        reason = error.reason();
        return SheetOutcome::Failure::NoPrinter;
    } catch (const QueueNotAccepting &error) {
        reason = error.reason();
        return SheetOutcome::Failure::QueueRefuses;
    } catch (const SurfaceError &error) {
        reason = error.reason();
    } catch (const std::exception &error) {
        reason = QString::fromLocal8Bit(error.what());
    }
    return SheetOutcome::Failure::SheetFailed;
}

} // namespace

SheetRun::SheetRun(SheetRequest request, const SheetContent &content, QObject *parent)
    : QObject(parent), m_request(std::move(request)), m_content(content)
{
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(PrintServiceDeadline);
    connect(&m_deadline, &QTimer::timeout, this, &SheetRun::deadlinePassed);
}

SheetRun::~SheetRun()
{
    dropStep();
}

QString SheetRun::notAnswering()
{
    return tr("The print service is not answering.");
}

void SheetRun::start()
{
    if (m_running)
        return;
    m_running = true;
    m_cancelled = false;
    m_stopped = false;
    m_sheet = 0;
    m_document.clear();
    // Never from inside the caller: it hears of the first sheet once it has returned.
    QMetaObject::invokeMethod(this, &SheetRun::startSheet, Qt::QueuedConnection);
}

void SheetRun::cancel()
{
    // The sheet in flight ends as it will; the next one never starts. A PDF
    // file being written is not put in place.
    if (m_running) {
        m_cancelled = true;
        if (m_pdfCancelled)
            m_pdfCancelled->store(true);
    }
}

SheetOutcome SheetRun::outcome(SheetOutcome::Kind kind) const
{
    SheetOutcome result;
    result.sheet = m_sheet;
    result.sheets = m_request.sheets;
    result.kind = kind;
    return result;
}

void SheetRun::startSheet()
{
    if (!m_running)
        return;
    if (m_cancelled || m_stopped || m_sheet >= m_request.sheets) {
        m_running = false;
        // What was drawn of a document not made whole goes, and a file not
        // yet in place with it.
        m_pdf.reset();
        m_pdfFile.reset();
        emit finished();
        return;
    }
    ++m_sheet;
    emit sheetStarted(m_sheet, m_request.sheets);
    if (m_request.pdf) {
        drawPdfSheet();
        return;
    }
    const QString job = m_request.jobName ? m_request.jobName(m_sheet, m_request.sheets) : QString();
    auto *watcher = new PageWatcher(this);
    connect(watcher, &PageWatcher::finished, this, &SheetRun::opened);
    m_step = watcher;
    watcher->setFuture(runOffThread([job, paper = m_request.paper] { return PrinterSurface::openDefaultPrinter(job, paper); }));
    m_deadline.start();
}

void SheetRun::opened()
{
    m_deadline.stop();
    QFuture<std::unique_ptr<PrinterSurface>> future = static_cast<PageWatcher *>(m_step.data())->future();
    dropStep();
    std::unique_ptr<PrinterSurface> page;
    try {
        page = future.takeResult();
    } catch (...) {
        failSheet(std::current_exception());
        return;
    }
    if (m_cancelled) {
        endSheet(outcome(SheetOutcome::Kind::Cancelled));
        return;
    }
    const QueueState queue = page->queueState();
    const QString printer = page->printer().printerName();
    // The sheet is drawn here, where the list and the generator live; its
    // finished page comes back at EndDoc and is sent off this thread.
    std::unique_ptr<PrinterSurface> finished;
    page->handOverAtEndDoc([&finished](std::unique_ptr<PrinterSurface> done) { finished = std::move(done); });
    PageTarget target([&page]() -> std::unique_ptr<PrinterPage> { return std::move(page); });
    if (const QString failure = drawSheet(target, m_content); !failure.isEmpty() || !finished) {
        SheetOutcome failed = outcome(SheetOutcome::Kind::Failed);
        failed.failure = SheetOutcome::Failure::SheetFailed;
        failed.reason = failure;
        endSheet(std::move(failed));
        return;
    }
    m_sending = outcome(queue.stopped ? SheetOutcome::Kind::Waiting : SheetOutcome::Kind::Sent);
    m_sending.printer = printer;
    if (queue.stopped)
        m_sending.queueMessage = queue.stateMessage;
    auto *watcher = new SendWatcher(this);
    connect(watcher, &SendWatcher::finished, this, &SheetRun::sent);
    m_step = watcher;
    // The page goes along: should the service stop answering, it finishes alone.
    watcher->setFuture(runOffThread([page = std::shared_ptr<PrinterSurface>(std::move(finished))] { page->EndDoc(); }));
    m_deadline.start();
}

void SheetRun::sent()
{
    m_deadline.stop();
    QFuture<void> future = static_cast<SendWatcher *>(m_step.data())->future();
    dropStep();
    try {
        future.waitForFinished();
    } catch (...) {
        failSheet(std::current_exception());
        return;
    }
    endSheet(m_sending);
}

void SheetRun::failSheet(const std::exception_ptr &thrown)
{
    SheetOutcome failed = outcome(SheetOutcome::Kind::Failed);
    failed.failure = failureOf(thrown, failed.reason);
    endSheet(std::move(failed));
}

void SheetRun::deadlinePassed()
{
    dropStep();
    SheetOutcome failed = outcome(SheetOutcome::Kind::Failed);
    failed.failure = SheetOutcome::Failure::NotAnswering;
    failed.reason = notAnswering();
    endSheet(std::move(failed));
}

void SheetRun::endSheet(SheetOutcome ended)
{
    // The user stopped the run: a sheet that did not make it is theirs, not a failure.
    if (m_cancelled && ended.kind == SheetOutcome::Kind::Failed) {
        ended.kind = SheetOutcome::Kind::Cancelled;
        ended.failure = SheetOutcome::Failure::None;
        ended.reason.clear();
    }
    emit sheetEnded(ended);
    // Queued: the listeners have answered for this sheet before the next begins.
    QMetaObject::invokeMethod(this, &SheetRun::startSheet, Qt::QueuedConnection);
}

void SheetRun::drawPdfSheet()
{
    const PdfOutput &output = *m_request.pdf;
    if (m_sheet == 1) {
        m_pdfCancelled = std::make_shared<std::atomic<bool>>(false);
        if (!output.path.isEmpty()) {
            // Before a page is drawn: a place the file may not go, or cannot, is known at once.
            m_pdfFile = std::make_shared<PdfFileWrite>(output.path, output.listInUse);
            if (const QString failure = m_pdfFile->open(); !failure.isEmpty()) {
                failPdf(SheetOutcome::Failure::NotSaved, failure);
                return;
            }
        }
        m_pdf = std::make_unique<PdfSheetsBuilder>(m_content, output.page);
    }
    if (const QString failure = m_pdf->addSheet(); !failure.isEmpty()) {
        failPdf(SheetOutcome::Failure::SheetFailed, failure);
        return;
    }
    if (m_sheet < m_request.sheets) {
        endSheet(outcome(SheetOutcome::Kind::Sent));
        return;
    }
    QByteArray document;
    const QString failure = m_pdf->finish(document);
    m_pdf.reset();
    if (!failure.isEmpty()) {
        failPdf(SheetOutcome::Failure::SheetFailed, failure);
        return;
    }
    if (output.path.isEmpty()) {
        m_document = std::move(document);
        endSheet(outcome(SheetOutcome::Kind::Sent));
        return;
    }
    // A long document on a slow disk takes a while: written off this thread.
    auto *watcher = new WriteWatcher(this);
    connect(watcher, &WriteWatcher::finished, this, &SheetRun::pdfWritten);
    m_step = watcher;
    watcher->setFuture(runOffThread([file = m_pdfFile, cancelled = m_pdfCancelled, document = std::move(document)] {
        return file->put(document, cancelled.get());
    }));
}

void SheetRun::pdfWritten()
{
    const QString failure = static_cast<WriteWatcher *>(m_step.data())->future().result();
    dropStep();
    const bool written = m_pdfFile->written();
    m_pdfFile.reset();
    if (!failure.isEmpty()) {
        failPdf(SheetOutcome::Failure::NotSaved, failure);
        return;
    }
    endSheet(outcome(written ? SheetOutcome::Kind::Sent : SheetOutcome::Kind::Cancelled));
}

void SheetRun::failPdf(SheetOutcome::Failure failure, const QString &reason)
{
    m_stopped = true;
    SheetOutcome failed = outcome(SheetOutcome::Kind::Failed);
    failed.failure = failure;
    // The file's own failures name it already; a document that could not be made does not.
    const QString &path = m_request.pdf->path;
    failed.reason = failure == SheetOutcome::Failure::SheetFailed && !path.isEmpty()
                        ? tr("%1 was not written: %2").arg(QDir::toNativeSeparators(path), reason)
                        : reason;
    endSheet(std::move(failed));
}

void SheetRun::dropStep()
{
    if (m_step) {
        m_step->disconnect(this);
        m_step->deleteLater();
        m_step = nullptr;
    }
}
