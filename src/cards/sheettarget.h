#pragma once
// Where a sheet is drawn: a print job, a page of a PDF file, the preview
// window. The sheet drawing asks the target for its margins and surface,
// draws, and then tells it the sheet is done or has failed; what the target
// does with that (send a page, start the next one, show a window) is its own.

#include "surface/drawsurface.h"

#include <QtGlobal>

struct SheetMargins
{
    qint64 left = 0;
    qint64 top = 0;
};

class SheetTarget
{
public:
    virtual ~SheetTarget() = default;

    // Makes the target ready for one sheet with this header line and gives the
    // left edge of the card block and the height of the header band. Throws
    // SurfaceError when the target cannot be drawn on.
    virtual SheetMargins begin(const QString &header) = 0;
    // The surface of the sheet begun last.
    virtual DrawSurface &surface() = 0;
    // The whole sheet is drawn. Throws SurfaceError when it cannot be finished.
    virtual void end() = 0;
    // The sheet failed part-way: nothing half drawn may leave the program.
    virtual void abandon() = 0;
};
