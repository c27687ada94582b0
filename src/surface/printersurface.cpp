#include "surface/printersurface.h"

#include <QCoreApplication>
#include <QPrinterInfo>

#include "surface/screenmetrics.h"

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("PrinterSurface", text);
}
} // namespace

std::unique_ptr<PrinterSurface> PrinterSurface::openDefaultPrinter(const QString &documentName)
{
    // Without a printer QPrinter silently becomes a PDF writer: check first.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        throw SurfaceError(tr("No default printer is set up."));
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (!printer->isValid())
        throw SurfaceError(tr("The printer %1 cannot be used.").arg(info.printerName()));
    // Otherwise QPrinter takes A4 even on a Letter queue.
    const QPageSize paper = info.defaultPageSize();
    if (paper.isValid())
        printer->setPageSize(paper);
    printer->setDocName(documentName);
    return std::make_unique<PrinterSurface>(std::move(printer));
}

PrinterSurface::PrinterSurface(std::unique_ptr<QPrinter> printer) : m_printer(std::move(printer))
{
}

PrinterSurface::~PrinterSurface()
{
    // A page that was never ended is not sent half drawn.
    if (m_painter.isActive())
        Abort();
}

double PrinterSurface::ScaleWidth() const
{
    return m_printer->pageRect(QPrinter::DevicePixel).width() * TwipsPerInch / m_printer->resolution();
}

double PrinterSurface::ScaleHeight() const
{
    return m_printer->pageRect(QPrinter::DevicePixel).height() * TwipsPerInch / m_printer->resolution();
}

QPainter &PrinterSurface::painter()
{
    if (m_painter.isActive())
        return m_painter;
    if (!m_painter.begin(m_printer.get()))
        throw SurfaceError(tr("The printer %1 did not accept the job.").arg(m_printer->printerName()));
    const double devicePerTwip = m_printer->resolution() / TwipsPerInch;
    m_painter.scale(devicePerTwip, devicePerTwip);
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setRenderHint(QPainter::TextAntialiasing);
    return m_painter;
}

void PrinterSurface::EndDoc()
{
    // A page nothing was drawn on still goes out, as a blank page.
    painter();
    if (!m_painter.end())
        throw SurfaceError(tr("The printer %1 could not finish the job.").arg(m_printer->printerName()));
}

void PrinterSurface::Abort()
{
    if (m_painter.isActive()) {
        m_printer->abort();
        m_painter.end();
    }
}
