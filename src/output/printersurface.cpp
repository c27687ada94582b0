#include "output/printersurface.h"

#include <QCoreApplication>
#include <QPrinterInfo>

#include "surface/screenmetrics.h"

namespace {
// The sentences this file words, translated under a context of their own.
class PrinterSurfaceText
{
    Q_DECLARE_TR_FUNCTIONS(PrinterSurface)
};
} // namespace

QPageSize PrinterSurface::defaultPrinterPaper()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    return info.isNull() ? QPageSize() : info.defaultPageSize();
}

bool PrinterSurface::setPaper(QPrinter &printer, const QPageSize &paper)
{
    if (!printer.setPageSize(paper))
        return false;
    // A new paper keeps the margins of the one before (QPrinter starts on
    // A4) wherever they fit: on a label they would leave a quarter of it to
    // print on. The printable area is the printer's own for this paper.
    const QPageLayout layout = printer.pageLayout();
    return printer.setPageMargins(layout.minimumMargins(), layout.units());
}

std::unique_ptr<PrinterSurface> PrinterSurface::openDefaultPrinter(const QString &documentName,
                                                                   const QPageSize &paper)
{
    if (!printServiceRunning())
        throw NoDefaultPrinter(PrinterSurfaceText::tr("The print service is not running."));
    // Without a printer QPrinter silently becomes a PDF writer: check first.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        throw NoDefaultPrinter(PrinterSurfaceText::tr("No default printer is set up."));
    // Qt takes a job for a queue that refuses jobs without a word and
    // drops it. A paused or stopped queue that accepts jobs holds them
    // until it is resumed: the sheets go to it.
    const QueueState queue = queryQueue(info.printerName());
    if (!queue.accepting) {
        QString reason = PrinterSurfaceText::tr("The printer %1 is not accepting jobs.").arg(info.printerName());
        if (!queue.stateMessage.isEmpty())
            reason += u'\n' + queue.stateMessage;
        throw QueueNotAccepting(reason);
    }
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (!printer->isValid())
        throw SurfaceError(PrinterSurfaceText::tr("The printer %1 cannot be used.").arg(info.printerName()));
    // Otherwise QPrinter takes A4 even on a Letter queue.
    const QPageSize printerPaper = info.defaultPageSize();
    if (paper.isValid())
        setPaper(*printer, paper);
    else if (printerPaper.isValid())
        setPaper(*printer, printerPaper);
    printer->setDocName(documentName);
    auto surface = std::make_unique<PrinterSurface>(std::move(printer));
    surface->m_queue = queue;
    return surface;
}

PrinterSurface::PrinterSurface(std::unique_ptr<QPrinter> printer) : m_printer(std::move(printer))
{
}

PrinterSurface::~PrinterSurface() = default;

double PrinterSurface::ScaleWidth() const
{
    return m_printer->pageRect(QPrinter::DevicePixel).width() * TwipsPerInch / m_printer->resolution() / m_scale;
}

double PrinterSurface::ScaleHeight() const
{
    return m_printer->pageRect(QPrinter::DevicePixel).height() * TwipsPerInch / m_printer->resolution() / m_scale;
}

void PrinterSurface::SetDrawingScale(double factor)
{
    m_scale = factor;
}

void PrinterSurface::keep(Call call)
{
    call.font = Font();
    call.drawWidth = drawWidth();
    call.drawStyle = drawStyle();
    m_calls.push_back(std::move(call));
}

void PrinterSurface::Print(const QString &text)
{
    Call call(Call::Print, currentX(), currentY());
    call.text = text;
    keep(std::move(call));
}

void PrinterSurface::Line(double x1, double y1, double x2, double y2, int colour)
{
    Call call(Call::Line, x1, y1, x2, y2);
    call.colour = colour;
    keep(std::move(call));
}

void PrinterSurface::PaintPicture(Picture picture, double x, double y, double width, double height)
{
    tiles().renderer(picture); // a picture that cannot be read fails the sheet now, not half-way through the job
    Call call(Call::Picture, x, y, width, height);
    call.picture = picture;
    keep(std::move(call));
}

QPainter &PrinterSurface::painter()
{
    return m_painter;
}

void PrinterSurface::draw(const Call &call)
{
    const SurfaceFont font = Font();
    if (call.font.name != font.name)
        PainterSurface::SetFontName(call.font.name);
    if (call.font.size != font.size)
        PainterSurface::SetFontSize(call.font.size);
    if (call.font.bold != font.bold)
        PainterSurface::SetFontBold(call.font.bold);
    PainterSurface::SetDrawWidth(call.drawWidth);
    PainterSurface::SetDrawStyle(call.drawStyle);
    switch (call.kind) {
    case Call::Print:
        PainterSurface::SetCurrentX(call.x1);
        PainterSurface::SetCurrentY(call.y1);
        PainterSurface::Print(call.text);
        break;
    case Call::Line:
        PainterSurface::Line(call.x1, call.y1, call.x2, call.y2, call.colour);
        break;
    case Call::Picture:
        PainterSurface::PaintPicture(call.picture, call.x1, call.y1, call.x2, call.y2);
        break;
    }
}

void PrinterSurface::EndDoc()
{
    if (m_take) {
        auto page = std::make_unique<PrinterSurface>(std::move(m_printer));
        page->m_calls = std::move(m_calls);
        page->m_scale = m_scale;
        page->m_queue = m_queue;
        m_calls.clear();
        m_take(std::move(page));
        return;
    }
    if (!m_painter.begin(m_printer.get()))
        throw SurfaceError(PrinterSurfaceText::tr("The printer %1 did not accept the job.").arg(m_printer->printerName()));
    const double devicePerTwip = m_printer->resolution() / TwipsPerInch * m_scale;
    m_painter.scale(devicePerTwip, devicePerTwip);
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setRenderHint(QPainter::TextAntialiasing);
    for (const Call &call : m_calls)
        draw(call);
    m_calls.clear();
    if (!m_painter.end())
        throw SurfaceError(PrinterSurfaceText::tr("The printer %1 could not finish the job.").arg(m_printer->printerName()));
}

void PrinterSurface::Abort()
{
    m_calls.clear();
}
