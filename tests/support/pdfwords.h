#pragma once
// The words of a PDF page with their boxes, as poppler's pdftotext -bbox
// reads them, in points from the page's top-left corner.

#include <QList>
#include <QRectF>
#include <QString>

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
