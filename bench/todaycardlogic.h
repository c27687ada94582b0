#pragma once
// The card logic as it was, the baseline bench_sheet measures against:
// square texts broken at ASCII spaces alone, and cards filled with texts
// compared exactly.

#include "cards/fillcard.h"
#include "cards/squaretext.h"

class BuzzwordList;
class DrawSurface;

namespace today {

SquareLayout FitSquareText(const QString &text, DrawSurface &surface);
void FillCard(CardWords &words, const BuzzwordList &list, CardRandom &random);

} // namespace today
