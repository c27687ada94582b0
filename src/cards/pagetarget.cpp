#include "cards/pagetarget.h"
#include "cards/paperfit.h"
#include "cards/printcards.h"
#include "cards/squaretext.h"

SheetMargins printerMargins(double scaleWidth, double scaleHeight)
{
    return {roundHalfEven((scaleWidth - PrinterBlockWidth()) / 2),
            roundHalfEven((scaleHeight - PrinterBlockHeight()) / 2)};
}

PageTarget::PageTarget(PageOpener open) : m_open(std::move(open))
{
}

PageTarget::~PageTarget() = default;

SheetMargins PageTarget::begin(const QString &header)
{
    m_page = m_open();
    // Read before any font is set. Paper too small for the sheet gets it
    // smaller; its header band is at least what the preview gives it, three
    // lines of the page's first font.
    const double scale = PaperScale(m_page->ScaleWidth(), m_page->ScaleHeight(), 3 * m_page->TextHeight(header));
    if (scale < 1)
        m_page->SetDrawingScale(scale);
    return printerMargins(m_page->ScaleWidth(), m_page->ScaleHeight());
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
