#pragma once
// Pages of a PDF document written to a device as they are drawn, through
// QPdfWriter (Qt GUI alone: no print support, no printer). The drawable area
// is the page less its layout's margins, as a printer's printable area is;
// the document ends with finish().

#include "surface/paintersurface.h"

#include <QPainter>
#include <QPdfWriter>

class QIODevice;
class QPageLayout;

class PdfSurface : public PainterSurface, public PrinterPage
{
public:
    PdfSurface(QIODevice &device, const QPageLayout &page, const QString &title);
    ~PdfSurface() override;

    double ScaleWidth() const override;
    double ScaleHeight() const override;
    // A page ends when the next one starts or the document is finished.
    void EndDoc() override {}
    // The caller throws the whole document away.
    void Abort() override {}
    void SetDrawingScale(double factor) override;

    // Starts a new page, unless nothing has been drawn yet. Throws SurfaceError.
    void newPage();
    // Ends the document; false when it could not be completed.
    [[nodiscard]] bool finish();

protected:
    QPainter &painter() override;

private:
    void scalePainter();

    QPdfWriter m_writer;
    QPainter m_painter;
    double m_scale = 1;
};
