/*
 * Reads a PDF's words and their boxes by running pdftotext -bbox and parsing its XHTML page by
 * page, then offers two layout checks on a page read back: words outside an area, and pairs of
 * words that overlap. Both checks return lines for failure messages, each naming its words through
 * boxText.
 */
#include "pdfwords.h"

#include <QProcess>
#include <QXmlStreamReader>

QList<PdfPage> readPdfWords(const QString &pdfPath, QString *error)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    // A timeout, a failed start or a nonzero exit all give an empty list; stderr and the process's
    // error string go together into `error`.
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
            // Each page element starts a new page and words attach to the latest one; a word
            // before any page is dropped.
            pages.append({QSizeF(number("width"), number("height")), {}});
        } else if (xml.name() == QLatin1StringView("word") && !pages.isEmpty()) {
            const QRectF box(QPointF(number("xMin"), number("yMin")), QPointF(number("xMax"), number("yMax")));
            pages.last().words.append({xml.readElementText(), box});
        }
    }
    // After a parse error the pages read so far are still returned, with the reason in `error`.
    if (xml.hasError() && error)
        *error = xml.errorString();
    return pages;
}

namespace {
QString boxText(const PdfWord &word)
{
    return QStringLiteral("\"%1\" at (%2, %3)-(%4, %5) pt")
        .arg(word.text)
        .arg(word.box.left(), 0, 'f', 1)
        .arg(word.box.top(), 0, 'f', 1)
        .arg(word.box.right(), 0, 'f', 1)
        .arg(word.box.bottom(), 0, 'f', 1);
}
} // namespace

QStringList wordsOutside(const PdfPage &page, const QRectF &area)
{
    QStringList problems;
    // pdftotext rounds its boxes to a hundredth of a point.
    const QRectF allowed = area.adjusted(-0.05, -0.05, 0.05, 0.05);
    for (const PdfWord &word : page.words) {
        if (!allowed.contains(word.box))
            problems.append(boxText(word) + QStringLiteral(" is not inside the area"));
    }
    return problems;
}

QStringList overlappingWords(const PdfPage &page, double slack)
{
    QStringList problems;
    for (qsizetype i = 0; i < page.words.size(); ++i) {
        for (qsizetype j = i + 1; j < page.words.size(); ++j) {
            const QRectF common = page.words[i].box.intersected(page.words[j].box);
            // Both sides must exceed slack, so boxes touching along an edge are not reported; with
            // slack 0.5, an overlap 3 pt wide but 0.4 pt tall passes.
            if (common.width() > slack && common.height() > slack)
                problems.append(boxText(page.words[i]) + QStringLiteral(" overlaps ") + boxText(page.words[j]));
        }
    }
    return problems;
}
