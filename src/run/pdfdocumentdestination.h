#pragma once
// Sheets as one PDF document, in a file or in memory. One sheet is drawn a
// turn of the run's event loop (nothing blocks but the file's write), and
// the document is put in place whole once the last is drawn, written on the
// run's step thread. Until then any earlier file at its place stays as it
// was: a failure or a cancel leaves it so, and a failed sheet ends the run,
// since the document is lost with it.

#include "run/sheetdestination.h"

#include <QPageLayout>
#include <QString>

#include <atomic>
#include <memory>

class PdfFileWrite;
class PdfSheetsBuilder;

// The sheets as one PDF document instead of print jobs.
struct PdfOutput
{
    QString path;       // empty: kept in memory, for SheetRun::takeDocument()
    QPageLayout page;   // the paper and margins of every page
    QString listInUse;  // the list file, never replaced by the document
};

class PdfDocumentDestination : public SheetDestination
{
public:
    explicit PdfDocumentDestination(PdfOutput output);
    ~PdfDocumentDestination() override;

    bool failureEndsRun() const override { return true; }
    BlockingStep open(int sheet, int sheets) override;
    void draw(const SheetContent &content) override;
    BlockingStep send() override;
    SheetOutcome sent() override;
    void cancel() override;
    void end() override;
    QByteArray takeDocument() override;

private:
    // A failure to make the document, naming the file it was for.
    [[noreturn]] void failDocument(OutputProblem problem) const;

    PdfOutput m_output;
    bool m_last = false; // the sheet being made is the last
    std::unique_ptr<PdfSheetsBuilder> m_pdf;
    // Shared with the write, which may outlive this.
    std::shared_ptr<PdfFileWrite> m_file;
    // Set by cancel: a write in flight then puts nothing in place.
    std::shared_ptr<std::atomic<bool>> m_cancelled;
    QByteArray m_document;
};
