#pragma once
// Where a sheet is drawn: a print job, a page of a PDF file, the preview
// window. The sheet drawing asks the target for its margins and surface,
// draws, and then tells it the sheet is done or has failed; what the target
// does with that (send a page, start the next one, show a window) is its own.

#include "cards/cardphrases.h"
#include "cards/sheetlayout.h"
#include "cards/squarefit.h"
#include "cards/drawsurface.h"

#include <optional>

class SheetTarget
{
public:
    virtual ~SheetTarget() = default;

    // Makes the target ready for one sheet with this header line and gives
    // where the sheet's parts go on it; a scale below 1 is already set on the
    // surface. Throws SurfaceError when the target cannot be drawn on.
    virtual SheetLayout begin(const QString &header) = 0;
    // The surface of the sheet begun last.
    virtual DrawSurface &surface() = 0;
    // The whole sheet is drawn. Throws SurfaceError when it cannot be finished.
    virtual void end() = 0;
    // The sheet failed part-way: nothing half drawn may leave the program.
    virtual void abandon() = 0;

    // Square texts fitted on this target, kept while it draws its run of sheets.
    SquareLayoutCache &squareLayouts() { return m_squareLayouts; }
    // The phrases as cards see them, worked out again only for other entries.
    const CardPhrases &cardPhrases(const QStringList &entries)
    {
        if (!m_cardPhrases || !m_cardPhrases->isOf(entries))
            m_cardPhrases.emplace(entries);
        return *m_cardPhrases;
    }

private:
    SquareLayoutCache m_squareLayouts;
    std::optional<CardPhrases> m_cardPhrases;
};
