#pragma once
// Pages of a PDF document written to a device as they are drawn, through
// QPdfWriter (Qt GUI alone: no print support, no printer). The drawable area
// is the whole page; the document ends with finish().

#include "surface/paintersurface.h"

#include <QPainter>
#include <QPdfWriter>

class QIODevice;
class QPageSize;

class PdfSurface : public PainterSurface
{
public:
    PdfSurface(QIODevice &device, const QPageSize &paper, const QString &title);
    ~PdfSurface() override;

    double ScaleWidth() const override;
    double ScaleHeight() const override;
    // A page ends when the next one starts or the document is finished.
    void EndDoc() override {}

    // Starts a new page, unless nothing has been drawn yet. Throws SurfaceError.
    void newPage();
    // Ends the document; false when it could not be completed.
    [[nodiscard]] bool finish();

protected:
    QPainter &painter() override;

private:
    QPdfWriter m_writer;
    QPainter m_painter;
};
