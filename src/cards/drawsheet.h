#pragma once
// Drawing one sheet: a header line, four freshly filled cards (two across, two
// down) and a footer line, on whatever target the caller hands over: a print
// job, a page of a PDF file, the preview window, a test's recording surface.

#include "cards/outputproblem.h"
#include "cards/sheetcontent.h"
#include "cards/sheettarget.h"

#include <QString>

inline constexpr int CardGapX = 200;
inline constexpr int CardGapY = 200;
inline constexpr int CardsAcross = 2;
inline constexpr int CardsDown = 2;

// Draws the sheet and ends it on the target. A failure stops the drawing,
// abandons the target's sheet and comes back as the problem; what was drawn
// before it stays drawn. No problem when the sheet was drawn.
[[nodiscard]] OutputProblem drawSheet(SheetTarget &target, const SheetContent &content);
