#pragma once
// The page of a printer: QPrinter at the printer's own resolution, the
// drawable area being its printable area. The job begins with the first
// drawing and EndDoc sends it; Abort cancels an unfinished one.

#include "surface/paintersurface.h"

#include <QPainter>
#include <QPrinter>
#include <memory>

class PrinterSurface : public PainterSurface, public PrinterPage
{
public:
    // The system's default printer with its own default paper. Throws
    // SurfaceError when no default printer is set up.
    static std::unique_ptr<PrinterSurface> openDefaultPrinter(const QString &documentName);

    explicit PrinterSurface(std::unique_ptr<QPrinter> printer);
    ~PrinterSurface() override;

    double ScaleWidth() const override;
    double ScaleHeight() const override;
    void EndDoc() override;
    void Abort() override;

    QPrinter &printer() { return *m_printer; }

protected:
    QPainter &painter() override;

private:
    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
};
