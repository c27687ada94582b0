#include "output/pdfsheets.h"

#include "cards/pagetarget.h"
#include "output/pdfdestination.h"
#include "cards/printcards.h"
#include "output/pdfsurface.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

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

QString PdfSheetsDocument(QByteArray &document, int sheets, const SheetContent &content, const QPageLayout &page,
                          const std::function<void(int sheet)> &sheetDone)
{
    // Made in memory and handed on whole: Qt's PDF writer does not look at
    // what its writes return, so only a whole write of a whole document is
    // trusted.
    QBuffer buffer(&document);
    buffer.open(QIODevice::WriteOnly);
    PdfSurface pdf(buffer, page, content.header.isEmpty() ? PdfSheetsText::tr("Quibbleton cards") : content.header);
    PdfTarget target(pdf);
    QString failure;
    for (int sheet = 1; sheet <= sheets && failure.isEmpty(); ++sheet) {
        failure = PrintCards(target, content);
        if (failure.isEmpty() && sheetDone)
            sheetDone(sheet);
    }
    if (failure.isEmpty() && !pdf.finish())
        failure = PdfSheetsText::tr("the PDF document could not be completed");
    return failure;
}

QString SavePdfSheets(const QString &path, int sheets, const SheetContent &content, const QPageLayout &page,
                      const QString &listInUse, const std::function<void(int sheet)> &sheetDone)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (const PdfDestinationProblem problem = checkPdfDestination(path, listInUse))
        return problem.sentence();
    QSaveFile file(path);
    // Unbuffered: a write that fails part-way reports it at once.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return PdfSheetsText::tr("%1 cannot be written: %2").arg(shown, file.errorString());

    QByteArray bytes;
    QString failure = PdfSheetsDocument(bytes, sheets, content, page, sheetDone);
    // A write that fills the disk part-way returns short without a reason;
    // writing the rest makes the system say why (no space, file too large).
    for (qint64 done = 0; failure.isEmpty() && done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            failure = file.errorString();
        done += written;
    }
    if (!failure.isEmpty()) {
        file.cancelWriting();
        return PdfSheetsText::tr("%1 was not written: %2").arg(shown, failure);
    }
    // A long document takes a while: what the name leads to may have changed.
    if (const PdfDestinationProblem problem = checkPdfDestination(path, listInUse)) {
        file.cancelWriting();
        return problem.sentence();
    }
    if (!file.commit())
        return PdfSheetsText::tr("%1 was not written: %2").arg(shown, file.errorString());
    return {};
}
