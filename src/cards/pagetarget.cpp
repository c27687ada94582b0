#include "cards/pagetarget.h"

PageTarget::PageTarget(PageOpener open) : m_open(std::move(open))
{
}

PageTarget::~PageTarget() = default;

SheetLayout PageTarget::begin(const QString &header)
{
    m_page = m_open();
    return beginPageSheet(*m_page, header);
}

SheetLayout beginPageSheet(PrinterPage &page, const QString &header)
{
    // Read before any font is set. The header band is at least what the
    // preview gives it, three lines of the page's first font.
    const SheetLayout layout = PageSheetLayout(page.ScaleWidth(), page.ScaleHeight(), 3 * page.TextHeight(header));
    if (layout.scale < 1)
        page.SetDrawingScale(layout.scale);
    return layout;
}

DrawSurface &PageTarget::surface()
{
    return *m_page;
}

void PageTarget::end()
{
    m_page->EndDoc();
    m_page.reset();
}

void PageTarget::abandon()
{
    if (std::unique_ptr<PrinterPage> page = std::move(m_page))
        page->Abort();
}
