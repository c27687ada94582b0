#pragma once
// The words for why a file cannot be the buzzword list, or a folder for it
// cannot be made: one sentence naming the file and why, for the window's
// boxes and the command line alike. The layers below only say what happened.

#include "files/filefailure.h"
#include "list/listfileproblem.h"

#include <QString>

// Empty for no problem. The file is named as `problem.path` gives it.
QString listProblemText(const ListFileProblem &problem);
QString folderFailureText(const FolderFailure &failure);
// The window's refusal of a location typed as a relative path, with the way out.
QString notAFullPathText(const QString &typed);
