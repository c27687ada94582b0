#pragma once
// The words for why a sheet could not be drawn, printed or saved as a PDF
// file: one sentence for the window's boxes and the command line alike. The
// layers below only say what happened; the print service's own words, where
// it gave any, are kept as it gave them.

#include "cards/outputproblem.h"

#include <QString>

// Empty for no problem.
QString outputProblemText(const OutputProblem &problem);
