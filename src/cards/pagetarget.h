#pragma once
// Sheets on pages of paper: each sheet opens a page of its own (a print job,
// or a page of a file), has its card block centred on the page's drawable
// area, and ends with EndDoc. A failed sheet's page is aborted, so a print
// job never starts with half a sheet.

#include "cards/sheettarget.h"

#include <functional>
#include <memory>

class PageTarget : public SheetTarget
{
public:
    // Opens the page for the next sheet; throws SurfaceError when there is none.
    using PageOpener = std::function<std::unique_ptr<PrinterPage>()>;
    explicit PageTarget(PageOpener open);
    ~PageTarget() override;

    SheetLayout begin(const QString &header) override;
    DrawSurface &surface() override;
    void end() override;
    void abandon() override;

private:
    PageOpener m_open;
    std::unique_ptr<PrinterPage> m_page;
};

// Lays a sheet out on a page of paper, or of a PDF file, and sets its scale there.
SheetLayout beginPageSheet(PrinterPage &page, const QString &header);
