#include "run/pdfdocumentdestination.h"

#include "output/pdfsheets.h"
#include "run/sheetfailure.h"

#include <QDir>

#include <utility>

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
        if (const OutputProblem failure = m_file->open())
            throw SheetFailure(SheetOutcome::Failure::NotSaved, failure);
    }
    return {};
}

void PdfDocumentDestination::draw(const SheetContent &content)
{
    if (!m_pdf)
        m_pdf = std::make_unique<PdfSheetsBuilder>(content, m_output.page);
    if (const OutputProblem failure = m_pdf->addSheet())
        failDocument(failure);
}

BlockingStep PdfDocumentDestination::send()
{
    if (!m_last)
        return {};
    QByteArray document;
    const OutputProblem failure = m_pdf->finish(document);
    m_pdf.reset();
    if (failure)
        failDocument(failure);
    if (m_output.path.isEmpty()) {
        m_document = std::move(document);
        return {};
    }
    // A long document on a slow disk takes a while.
    return {[file = m_file, cancelled = m_cancelled, document = std::move(document)] {
                if (const OutputProblem failure = file->put(document, cancelled.get()))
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

void PdfDocumentDestination::failDocument(OutputProblem problem) const
{
    // The file's own failures name it already; a document that could not be made does not.
    problem.file = m_output.path.isEmpty() ? QString() : QDir::toNativeSeparators(m_output.path);
    throw SheetFailure(SheetOutcome::Failure::SheetFailed, problem);
}
