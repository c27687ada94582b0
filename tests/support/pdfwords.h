#pragma once
// The words of a PDF page with their boxes, as poppler's pdftotext -bbox
// reads them, in points from the page's top-left corner.

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

struct PdfWord
{
    QString text;
    QRectF box;
};

struct PdfPage
{
    QSizeF size; // points
    QList<PdfWord> words;
};

// Every page of the file; empty when pdftotext fails (the reason goes to `error`).
QList<PdfPage> readPdfWords(const QString &pdfPath, QString *error = nullptr);

// Layout checks on a page read back: words whose box is not inside `area`
// (in points, e.g. the page or its printable area), and pairs of words whose
// boxes overlap by more than `slack` points both ways (a word drawn over
// another). Each problem is a line for a failure message; none when right.
QStringList wordsOutside(const PdfPage &page, const QRectF &area);
QStringList overlappingWords(const PdfPage &page, double slack = 0.5);
