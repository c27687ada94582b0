#include "cards/pagetarget.h"
#include "cards/printcards.h"
#include "cards/squaretext.h"

namespace {
// The page layout allows a fixed 15 twips per grid line (6 across and 7 down
// per card), whatever the device's pixels.
constexpr int GridLineTwips = 15;
} // namespace

SheetMargins printerMargins(double scaleWidth, double scaleHeight)
{
    const double blockWidth = (CardsAcross - 1) * CardGapX + CardsAcross * 5 * CellSize
                              + CardsAcross * 6 * GridLineTwips;
    const double blockHeight = (CardsDown - 1) * CardGapY + CardsDown * 6 * CellSize
                               + CardsDown * 7 * GridLineTwips;
    return {roundHalfEven((scaleWidth - blockWidth) / 2), roundHalfEven((scaleHeight - blockHeight) / 2)};
}

PageTarget::PageTarget(PageOpener open) : m_open(std::move(open))
{
}

PageTarget::~PageTarget() = default;

SheetMargins PageTarget::begin(const QString &)
{
    m_page = m_open();
    // Read before any font is set.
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
