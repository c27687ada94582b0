#pragma once
// The refusal of a list too short to fill a card: the two "Insufficient
// Buzzword Headcount" notices, the same for sheets, a card played on screen
// and a game played together.

#include "session/question.h"

#include <QList>

class BuzzwordList;

// Nothing when the list fills a card; else the notices to tell, in order.
QList<Question> shortListRefusal(const BuzzwordList &list);
