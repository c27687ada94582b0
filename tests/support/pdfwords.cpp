#include "pdfwords.h"

#include <QProcess>
#include <QXmlStreamReader>

QList<PdfPage> readPdfWords(const QString &pdfPath, QString *error)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) {
        if (error)
            *error = QStringLiteral("pdftotext failed: ") + QString::fromLocal8Bit(pdftotext.readAllStandardError())
                     + pdftotext.errorString();
        return {};
    }
    // The output is XHTML: <page width= height=> holding <word xMin= yMin= xMax= yMax=>text</word>.
    QList<PdfPage> pages;
    QXmlStreamReader xml(pdftotext.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto attributes = xml.attributes();
        const auto number = [&](const char *name) { return attributes.value(QLatin1StringView(name)).toDouble(); };
        if (xml.name() == QLatin1StringView("page")) {
            pages.append({QSizeF(number("width"), number("height")), {}});
        } else if (xml.name() == QLatin1StringView("word") && !pages.isEmpty()) {
            const QRectF box(QPointF(number("xMin"), number("yMin")), QPointF(number("xMax"), number("yMax")));
            pages.last().words.append({xml.readElementText(), box});
        }
    }
    if (xml.hasError() && error)
        *error = xml.errorString();
    return pages;
}
