#include "output/pdfsheets.h"

#include "cards/pagetarget.h"
#include "output/pdfdestination.h"
#include "cards/drawsheet.h"
#include "output/pdfsurface.h"
#include "files/bytenamedsave.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

#include <utility>

namespace {
// The sentences this file words, translated under a context of their own.
class PdfSheetsText
{
    Q_DECLARE_TR_FUNCTIONS(PdfSheets)
};
} // namespace

SheetLayout PdfTarget::begin(const QString &header)
{
    if (m_sheets++ > 0)
        m_pdf.newPage();
    // Laid out as on paper: the same scale to the page and the same margins.
    return beginPageSheet(m_pdf, header);
}

DrawSurface &PdfTarget::surface()
{
    return m_pdf;
}

PdfSheetsBuilder::PdfSheetsBuilder(const SheetContent &content, const QPageLayout &page)
    : m_content(content), m_buffer(&m_bytes)
{
    // Made in memory and handed on whole: Qt's PDF writer does not look at
    // what its writes return, so only a whole write of a whole document is
    // trusted.
    m_buffer.open(QIODevice::WriteOnly);
    m_pdf = std::make_unique<PdfSurface>(m_buffer, page,
                                         content.header.isEmpty() ? PdfSheetsText::tr("Quibbleton cards") : content.header);
    m_target = std::make_unique<PdfTarget>(*m_pdf);
}

PdfSheetsBuilder::~PdfSheetsBuilder() = default;

OutputProblem PdfSheetsBuilder::addSheet()
{
    return drawSheet(*m_target, m_content);
}

OutputProblem PdfSheetsBuilder::finish(QByteArray &document)
{
    if (!m_pdf->finish())
        return OutputProblem::of(OutputProblem::Kind::PdfIncomplete);
    m_buffer.close();
    document = std::exchange(m_bytes, {});
    return {};
}

PdfFileWrite::PdfFileWrite(const QString &path, const QString &listInUse) : m_path(path), m_listInUse(listInUse) {}

PdfFileWrite::PdfFileWrite(const ByteFileName &name, const QString &listInUse) : m_listInUse(listInUse)
{
    if (name.isText())
        m_path = name.text();
    else
        m_name = name;
}

PdfFileWrite::~PdfFileWrite() = default;

QString PdfFileWrite::shown() const
{
    return m_name.isEmpty() ? QDir::toNativeSeparators(m_path) : m_name.shown();
}

OutputProblem PdfFileWrite::destinationProblem() const
{
    return m_name.isEmpty() ? checkPdfDestination(m_path, m_listInUse) : checkPdfDestination(m_name, m_listInUse);
}

OutputProblem PdfFileWrite::open()
{
    using Kind = OutputProblem::Kind;
    if (OutputProblem problem = destinationProblem())
        return problem;
    if (!m_name.isEmpty()) {
        m_bytes = std::make_unique<ByteNamedSave>(m_name);
        if (const int failure = m_bytes->open()) {
            m_bytes.reset();
            return OutputProblem::of(Kind::PdfCannotOpen, shown(), failure);
        }
        return {};
    }
    m_file = std::make_unique<QSaveFile>(m_path);
    // Unbuffered: a write that fails part-way reports it at once.
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const QString reason = m_file->errorString();
        m_file.reset();
        return OutputProblem::of(Kind::PdfCannotOpen, shown(), reason);
    }
    // Of no thread: it gets no events, and put() may run on another thread.
    m_file->moveToThread(nullptr);
    return {};
}

OutputProblem PdfFileWrite::put(const QByteArray &document, const std::atomic<bool> *cancelled)
{
    using Kind = OutputProblem::Kind;
    if (!m_file && !m_bytes)
        return OutputProblem::of(Kind::PdfNeverOpened, shown());
    const auto notWritten = [&](OutputProblem problem) {
        if (m_file)
            m_file->cancelWriting();
        else
            m_bytes->cancel();
        return problem;
    };
    OutputProblem failure;
    if (m_bytes) {
        if (const int error = m_bytes->write(document))
            failure = OutputProblem::of(Kind::PdfNotWritten, shown(), error);
    } else {
        // A write that fills the disk part-way returns short without a reason;
        // writing the rest makes the system say why (no space, file too large).
        for (qint64 done = 0; !failure && done < document.size();) {
            const qint64 written = m_file->write(document.constData() + done, document.size() - done);
            if (written <= 0)
                failure = OutputProblem::of(Kind::PdfNotWritten, shown(), m_file->errorString());
            done += written;
        }
    }
    if (failure)
        return notWritten(failure);
    if (cancelled && cancelled->load())
        return notWritten({});
    // A long document takes a while: what the name leads to may have changed.
    if (OutputProblem problem = destinationProblem())
        return notWritten(problem);
    if (m_bytes) {
        if (const int error = m_bytes->commit())
            return OutputProblem::of(Kind::PdfNotWritten, shown(), error);
    } else if (!m_file->commit()) {
        return OutputProblem::of(Kind::PdfNotWritten, shown(), m_file->errorString());
    }
    m_written = true;
    return {};
}
