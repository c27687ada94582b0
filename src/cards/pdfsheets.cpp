#include "cards/pdfsheets.h"

#include "cards/pagetarget.h"
#include "cards/printcards.h"
#include "surface/pdfsurface.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("PdfSheets", text);
}
} // namespace

SheetMargins PdfTarget::begin(const QString &)
{
    if (m_sheets++ > 0)
        m_pdf.newPage();
    return printerMargins(m_pdf.ScaleWidth(), m_pdf.ScaleHeight());
}

DrawSurface &PdfTarget::surface()
{
    return m_pdf;
}

QString SavePdfSheets(const QString &path, int sheets, const SheetContent &content, const QPageSize &paper)
{
    const QString shown = QDir::toNativeSeparators(path);
    QSaveFile file(path);
    // Unbuffered: a write that fails part-way reports it at once.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return tr("%1 cannot be written: %2").arg(shown, file.errorString());

    // The document is made in memory and written in one go: Qt's PDF writer
    // does not look at what its writes return, and QSaveFile can miss a write
    // that fails while buffered, so only a whole write of a whole document is
    // trusted.
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    QString failure;
    {
        PdfSurface pdf(document, paper, content.header.isEmpty() ? tr("Quibbleton cards") : content.header);
        PdfTarget target(pdf);
        for (int sheet = 1; sheet <= sheets && failure.isEmpty(); ++sheet)
            failure = PrintCards(target, content);
        if (failure.isEmpty() && !pdf.finish())
            failure = tr("the PDF document could not be completed");
    }
    // A write that fills the disk part-way returns short without a reason;
    // writing the rest makes the system say why (no space, file too large).
    const QByteArray bytes = document.data();
    for (qint64 done = 0; failure.isEmpty() && done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            failure = file.errorString();
        done += written;
    }
    if (!failure.isEmpty()) {
        file.cancelWriting();
        return tr("%1 was not written: %2").arg(shown, failure);
    }
    if (!file.commit())
        return tr("%1 was not written: %2").arg(shown, file.errorString());
    return {};
}
