#pragma once
// What drawing a sheet needs from the program around it: the header and
// footer texts, the list, the two drawing targets, and a way to tell the user
// that a sheet failed. The main window implements it; tests implement it with
// recording surfaces.

#include "cards/fillcard.h"
#include "surface/screenmetrics.h"
#include <QString>
#include <memory>

class BuzzwordList;
class DrawSurface;
class FormWindow;
class PrinterPage;

class SheetHost
{
public:
    virtual ~SheetHost() = default;

    virtual QString headerText() const = 0;
    virtual QString footerText() const = 0;
    virtual const BuzzwordList &buzzwords() const = 0;
    virtual ScreenMetrics screen() const = 0;
    virtual CardRandom &random() const { return cardRandom(); }

    // Shows the preview window, creating it blank when it is closed.
    virtual void showPreview() = 0;
    virtual DrawSurface &previewSurface() = 0;
    virtual FormWindow &previewWindow() = 0;

    // A page on the default printer; the job begins with its first drawing.
    // Throws SurfaceError when there is no default printer.
    virtual std::unique_ptr<PrinterPage> openPrinter() = 0;

    // The "Error" box, with the reason as added detail.
    virtual void showSheetError(const QString &reason) = 0;
};
