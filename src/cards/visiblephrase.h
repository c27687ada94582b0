#pragma once
// A phrase as a card shows it. A text with no visible character (only spaces
// of any kind, format characters such as zero-width spaces, joiners, marks
// and soft hyphens, marks with nothing to mark, control characters) would be
// a blank square; and two texts that differ only in what a square does not
// show (composed or decomposed letters, invisible format characters, runs of
// spaces, spaces at the ends) are the same phrase on a card. The list keeps
// its entries as they were typed; only cards see them so.

#include <QString>
#include <QStringView>

// Does the text show anything in a square?
bool ShowsOnCard(QStringView text);

// The text as a square shows it, to tell phrases apart: Unicode NFC, format
// characters dropped (but the joiners that change how letters join), control
// characters dropped, each run of spaces of any kind one ASCII space, and no
// space at either end. Letter case counts.
QString DrawnKey(const QString &text);
