#pragma once
// Where a PDF file of sheets may be written. Saving replaces whatever the name
// leads to, so anything that is not already a PDF file is refused before a
// page is drawn: the buzzword list in use (also when reached through a link or
// another name), any other file that is not a PDF (it may be another list),
// and anything that is not a regular file at all (a folder, a pipe, a device
// such as /dev/null, which a save by rename would replace by a file).
// Replacing an existing PDF file is allowed.

#include "cards/outputproblem.h"
#include "files/bytefilename.h"

#include <QString>

// Looks at `destination` (following links) against the list file in use,
// `listInUse` (empty for none): one of the Pdf… kinds before PdfCannotOpen, its
// subject the destination as given. A destination that does not exist yet is no
// problem here; a missing folder is reported by the save itself.
OutputProblem checkPdfDestination(const QString &destination, const QString &listInUse);
// The same for a name given as bytes; a problem names it as ByteFileName::shown() does.
OutputProblem checkPdfDestination(const ByteFileName &destination, const QString &listInUse);
