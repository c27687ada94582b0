#pragma once
// Sheets saved as one PDF file, one sheet a page, every card filled afresh.
// The file is made in memory, written beside its final place and put there
// only when whole:
// a failure part-way (a full disk, a sheet that cannot be drawn) leaves any
// earlier file at that name as it was.

#include "cards/sheetcontent.h"
#include "cards/sheettarget.h"

#include <QPageLayout>
#include <QString>

#include <functional>

class PdfSurface;

// Each sheet on a new page of the document, laid out as on paper: its card
// block centred on the page less its margins, scaled down on small paper.
class PdfTarget : public SheetTarget
{
public:
    explicit PdfTarget(PdfSurface &pdf) : m_pdf(pdf) {}

    SheetLayout begin(const QString &header) override;
    DrawSurface &surface() override;
    void end() override {}
    // The caller throws the whole document away.
    void abandon() override {}

private:
    PdfSurface &m_pdf;
    int m_sheets = 0;
};

// Writes `sheets` sheets (at least 1) to the PDF file at `path` on pages of
// this paper and margins. A destination that is not already a PDF file, or is the list
// file `listInUse`, is refused untouched (see pdfdestination.h). Returns the
// reason of a failure, naming the file; empty when the file was written.
// `sheetDone`, if given, hears of each sheet as it is drawn.
[[nodiscard]] QString SavePdfSheets(const QString &path, int sheets, const SheetContent &content,
                                    const QPageLayout &page, const QString &listInUse,
                                    const std::function<void(int sheet)> &sheetDone = {});

// The same document made in memory, into `document`; returns the reason of a failure.
[[nodiscard]] QString PdfSheetsDocument(QByteArray &document, int sheets, const SheetContent &content,
                                        const QPageLayout &page,
                                        const std::function<void(int sheet)> &sheetDone = {});
