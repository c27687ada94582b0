#pragma once
// Sheets saved as one PDF file, one sheet a page, every card filled afresh.
// The file is made in memory, written beside its final place and put there
// only when whole:
// a failure part-way (a full disk, a sheet that cannot be drawn) leaves any
// earlier file at that name as it was.

#include "cards/sheetcontent.h"
#include "cards/sheettarget.h"

#include <QPageSize>
#include <QString>

#include <functional>

class PdfSurface;

// Each sheet on a new page of the document, its card block centred on the page.
class PdfTarget : public SheetTarget
{
public:
    explicit PdfTarget(PdfSurface &pdf) : m_pdf(pdf) {}

    SheetMargins begin(const QString &header) override;
    DrawSurface &surface() override;
    void end() override {}
    // The caller throws the whole document away.
    void abandon() override {}

private:
    PdfSurface &m_pdf;
    int m_sheets = 0;
};

// Writes `sheets` sheets (at least 1) to the PDF file at `path` on paper of
// this size. Returns the reason of a failure, naming the file; empty when the
// file was written. `sheetDone`, if given, hears of each sheet as it is drawn.
[[nodiscard]] QString SavePdfSheets(const QString &path, int sheets, const SheetContent &content,
                                    const QPageSize &paper, const std::function<void(int sheet)> &sheetDone = {});
