#include "run/pdfdocumentdestination.h"

#include "output/pdfsheets.h"
#include "run/sheetfailure.h"

#include <QCoreApplication>
#include <QDir>

#include <utility>

namespace {
// Worded as the run words its sheets.
class PdfRunText
{
    Q_DECLARE_TR_FUNCTIONS(SheetRun)
};
} // namespace

PdfDocumentDestination::PdfDocumentDestination(PdfOutput output) : m_output(std::move(output)) {}

PdfDocumentDestination::~PdfDocumentDestination() = default;

BlockingStep PdfDocumentDestination::open(int sheet, int sheets)
{
    m_last = sheet >= sheets;
    if (sheet > 1)
        return {};
    end();
    m_document.clear();
    m_cancelled = std::make_shared<std::atomic<bool>>(false);
    if (!m_output.path.isEmpty()) {
        // Before a page is drawn: a place the file may not go, or cannot, is known at once.
        m_file = std::make_shared<PdfFileWrite>(m_output.path, m_output.listInUse);
        if (const QString failure = m_file->open(); !failure.isEmpty())
            throw SheetFailure(SheetOutcome::Failure::NotSaved, failure);
    }
    return {};
}

void PdfDocumentDestination::draw(const SheetContent &content)
{
    if (!m_pdf)
        m_pdf = std::make_unique<PdfSheetsBuilder>(content, m_output.page);
    if (const QString failure = m_pdf->addSheet(); !failure.isEmpty())
        failDocument(failure);
}

BlockingStep PdfDocumentDestination::send()
{
    if (!m_last)
        return {};
    QByteArray document;
    const QString failure = m_pdf->finish(document);
    m_pdf.reset();
    if (!failure.isEmpty())
        failDocument(failure);
    if (m_output.path.isEmpty()) {
        m_document = std::move(document);
        return {};
    }
    // A long document on a slow disk takes a while.
    return {[file = m_file, cancelled = m_cancelled, document = std::move(document)] {
                if (const QString failure = file->put(document, cancelled.get()); !failure.isEmpty())
                    throw SheetFailure(SheetOutcome::Failure::NotSaved, failure);
            },
            false};
}

SheetOutcome PdfDocumentDestination::sent()
{
    SheetOutcome outcome;
    // The last sheet is sent once its file is in place; a cancel may have kept it out.
    if (m_last && m_file && !m_file->written())
        outcome.kind = SheetOutcome::Kind::Cancelled;
    if (m_last)
        m_file.reset();
    return outcome;
}

void PdfDocumentDestination::cancel()
{
    if (m_cancelled)
        m_cancelled->store(true);
}

void PdfDocumentDestination::end()
{
    // What was drawn of a document not made whole goes, and a file not yet
    // in place with it.
    m_pdf.reset();
    m_file.reset();
}

QByteArray PdfDocumentDestination::takeDocument()
{
    return std::exchange(m_document, {});
}

void PdfDocumentDestination::failDocument(const QString &reason) const
{
    // The file's own failures name it already; a document that could not be made does not.
    throw SheetFailure(SheetOutcome::Failure::SheetFailed,
                       m_output.path.isEmpty()
                           ? reason
                           : PdfRunText::tr("%1 was not written: %2").arg(QDir::toNativeSeparators(m_output.path), reason));
}
