#pragma once
// The card as screen readers see it: a 5 x 5 table whose cells are the body
// squares, each checkable and named by its phrase ("Free square" for the
// centre), checked when marked, with the "toggle" action screen readers look
// for. The BINGO banner is a notification, which screen readers speak as it
// appears.

class CardView;
class QWidget;

// Registers the interfaces above with Qt's accessibility; safe to call again.
void installCardAccessibility();

// Tell assistive technology what changed on the card.
void notifySquareChecked(CardView *view, int position);
void notifySquareFocused(CardView *view, int position);
void notifyCardDealt(CardView *view);
