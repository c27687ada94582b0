#pragma once
// One run of sheets on the default printer or into one PDF document: the
// sheets one after the other, each reported as a SheetOutcome when it ends.
// Nothing here blocks the thread that runs it: opening the printer and
// sending a page (which wait for as long as the print service does not
// answer) go to a thread of their own, and a sheet whose step takes longer
// than the deadline fails with "The print service is not answering."; the
// step is left to finish alone.
//
// A PDF document gets one sheet drawn a turn of the event loop (the list and
// the generator live on this thread) and is put in place whole once the last
// sheet is drawn, by a write on a thread of its own. Until then any earlier
// file at its place stays as it was: a failure or a cancel leaves it so. A
// failed sheet ends a PDF run, since the document is lost with it.
//
// Cancel lets the sheet in flight end (it prints if it can, but never fails
// in the user's face) and starts no other. The next sheet begins only after
// the listeners of sheetEnded have returned, so a listener may ask the user
// something first.

#include "cards/sheetcontent.h"
#include "run/sheetoutcome.h"

#include <QByteArray>
#include <QObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class PdfFileWrite;
class PdfSheetsBuilder;
class PrinterSurface;
class QFutureWatcherBase;

inline constexpr std::chrono::milliseconds PrintServiceDeadline{15000};

// The sheets as one PDF document instead of print jobs.
struct PdfOutput
{
    QString path;       // empty: kept in memory, for SheetRun::takeDocument()
    QPageLayout page;   // the paper and margins of every page
    QString listInUse;  // the list file, never replaced by the document
};

struct SheetRequest
{
    int sheets = 0;
    // The print job's name of each sheet.
    std::function<QString(int sheet, int sheets)> jobName;
    QPageSize paper; // invalid: the printer's own
    std::optional<PdfOutput> pdf; // none: the default printer
};

class SheetRun : public QObject
{
    Q_OBJECT
public:
    SheetRun(SheetRequest request, const SheetContent &content, QObject *parent = nullptr);
    ~SheetRun() override;

    // How long one step of a sheet may wait for the print service.
    void setDeadline(std::chrono::milliseconds deadline) { m_deadline.setInterval(deadline); }

    void start();
    void cancel();
    bool isRunning() const { return m_running; }
    int sheets() const { return m_request.sheets; }
    // The sheet begun last; 0 before the first.
    int sheetsStarted() const { return m_sheet; }

    // A PDF run kept in memory, once it has finished with every sheet sent.
    QByteArray takeDocument() { return std::exchange(m_document, {}); }

    static QString notAnswering();

signals:
    void sheetStarted(int sheet, int sheets);
    void sheetEnded(const SheetOutcome &outcome);
    // After the last sheet, or the one in flight when cancelled.
    void finished();

private:
    void startSheet();
    void opened();
    void sent();
    void deadlinePassed();
    void failSheet(const std::exception_ptr &thrown);
    void endSheet(SheetOutcome outcome);
    SheetOutcome outcome(SheetOutcome::Kind kind) const;
    // Stops watching the step in flight; it finishes alone.
    void dropStep();
    void drawPdfSheet();
    void pdfWritten();
    void failPdf(SheetOutcome::Failure failure, const QString &reason);

    SheetRequest m_request;
    SheetContent m_content;
    QTimer m_deadline;
    QPointer<QFutureWatcherBase> m_step;
    SheetOutcome m_sending; // what the sheet being sent becomes once sent
    int m_sheet = 0;
    bool m_running = false;
    bool m_cancelled = false;
    bool m_stopped = false; // a PDF run lost its document: no sheet follows

    std::unique_ptr<PdfSheetsBuilder> m_pdf;
    std::shared_ptr<PdfFileWrite> m_pdfFile;
    // Set by cancel: a write in flight then puts nothing in place.
    std::shared_ptr<std::atomic<bool>> m_pdfCancelled;
    QByteArray m_document;
};
