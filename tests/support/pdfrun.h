#pragma once
// Sheets saved as a PDF the way the window's Save as PDF and the command
// line's --pdf save them: SheetSession's PDF request run by a SheetRun to its
// PdfDocumentDestination, to its end, in the event loop.

#include "cards/sheetcontent.h"
#include "run/pdfdocumentdestination.h"

#include <QByteArray>
#include <QString>

struct PdfRunResult
{
    QString failure;     // the reason the run failed; empty when every sheet was sent
    int sent = 0;        // the sheets that ended sent
    QByteArray document; // kept in memory, for a PdfOutput without a path
};

// Runs `sheets` sheets of `content` to `output`.
PdfRunResult runPdfSheets(const PdfOutput &output, int sheets, const SheetContent &content);
