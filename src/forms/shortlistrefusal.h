#pragma once
// The headcount a card needs: a card holds 24 phrases, and a list with fewer
// is refused with the two "Insufficient Buzzword Headcount" boxes, the same
// for a printed sheet and for a card played on screen.

#include "cards/headcount.h"

class BuzzwordList;
class Dialogs;
class QWidget;

// True, after telling the user, when the list is too short to fill a card.
// The boxes open over `over` (none: the main window).
bool RefuseShortList(const BuzzwordList &list, Dialogs &dialogs, QWidget *over = nullptr);
