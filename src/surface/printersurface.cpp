/*
 * Records each drawing call of a sheet, with the font and pen current at the time, and sends
 * nothing to the printer until EndDoc. A sheet that throws part-way therefore leaves no job
 * behind. openDefaultPrinter checks the default queue before building the QPrinter. EndDoc opens
 * the painter, scales it from twips to device pixels, replays the record through PainterSurface's
 * drawing and ends the job. Abort only discards the record.
 */
#include "surface/printersurface.h"

#include <QCoreApplication>
#include <QPrinterInfo>

#include "surface/cupslibrary.h"
#include "surface/screenmetrics.h"

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("PrinterSurface", text);
}
// Qt takes a job for a queue that refuses jobs without a word and drops it;
// CUPS itself knows whether the queue accepts them.
bool acceptsJobs(const QString &printerName)
{
    // A name such as "office/duplex" splits into queue "office" and instance "duplex"; without a
    // slash the instance is empty and is passed as null, so the queue's main destination is asked.
    const QByteArray name = printerName.section(u'/', 0, 0).toLocal8Bit();
    const QByteArray instance = printerName.section(u'/', 1).toLocal8Bit();
    const CupsLibrary &cups = CupsLibrary::get();
    cups_dest_t *destination = cups.cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(),
                                                instance.isEmpty() ? nullptr : instance.constData());
    if (!destination)
        return true; // unknown here: let the job itself tell
    const char *accepting = cups.cupsGetOption("printer-is-accepting-jobs", destination->num_options, destination->options);
    // Only an explicit "false" refuses: a queue that does not report the option is taken as
    // accepting.
    const bool accepts = !accepting || qstrcmp(accepting, "false") != 0;
    cups.cupsFreeDests(1, destination);
    return accepts;
}

} // namespace

QPageSize PrinterSurface::defaultPrinterPaper()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    return info.isNull() ? QPageSize() : info.defaultPageSize();
}

std::unique_ptr<PrinterSurface> PrinterSurface::openDefaultPrinter(const QString &documentName, const QPageSize &paper)
{
    // Without a printer QPrinter silently becomes a PDF writer: check first.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        throw NoDefaultPrinter(tr("No default printer is set up."));
    if (info.state() == QPrinter::Error)
        throw SurfaceError(tr("The printer %1 has stopped after an error. Check it, then print again.")
                               .arg(info.printerName()));
    if (!acceptsJobs(info.printerName()))
        throw SurfaceError(tr("The printer %1 is not accepting jobs.").arg(info.printerName()));
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (!printer->isValid())
        throw SurfaceError(tr("The printer %1 cannot be used.").arg(info.printerName()));
    // Otherwise QPrinter takes A4 even on a Letter queue.
    const QPageSize printerPaper = info.defaultPageSize();
    // A valid paper from the caller wins over the printer's own default.
    if (paper.isValid())
        printer->setPageSize(paper);
    else if (printerPaper.isValid())
        printer->setPageSize(printerPaper);
    printer->setDocName(documentName);
    return std::make_unique<PrinterSurface>(std::move(printer));
}

PrinterSurface::PrinterSurface(std::unique_ptr<QPrinter> printer) : m_printer(std::move(printer))
{
}

PrinterSurface::~PrinterSurface() = default;

double PrinterSurface::ScaleWidth() const
{
    // Device pixels become twips: a 9600-pixel printable width at 1200 dpi gives 9600 × 1440 /
    // 1200 = 11520 twips, eight inches.
    return m_printer->pageRect(QPrinter::DevicePixel).width() * TwipsPerInch / m_printer->resolution();
}

double PrinterSurface::ScaleHeight() const
{
    return m_printer->pageRect(QPrinter::DevicePixel).height() * TwipsPerInch / m_printer->resolution();
}

void PrinterSurface::keep(Call call)
{
    // The font and pen are copied now because their setters change the base state at once; by
    // replay time that state holds only the last values set.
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

// tiles() keeps the renderer once loaded, so the load done here also serves the replay.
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
    // The recorded font is restored field by field, only where it differs from the current one.
    const SurfaceFont font = Font();
    if (call.font.name != font.name)
        PainterSurface::SetFontName(call.font.name);
    if (call.font.size != font.size)
        PainterSurface::SetFontSize(call.font.size);
    if (call.font.bold != font.bold)
        PainterSurface::SetFontBold(call.font.bold);
    PainterSurface::SetDrawWidth(call.drawWidth);
    PainterSurface::SetDrawStyle(call.drawStyle);
    // Each case calls the PainterSurface version by name; this class's overrides would push the
    // call back onto m_calls instead of drawing it.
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
    // The job begins only here; if it cannot, the kept calls stay until Abort.
    if (!m_painter.begin(m_printer.get()))
        throw SurfaceError(tr("The printer %1 did not accept the job.").arg(m_printer->printerName()));
    // At 1200 dpi this is 1200 / 1440 ≈ 0.833 device pixels per twip, so the replayed coordinates
    // stay in twips.
    const double devicePerTwip = m_printer->resolution() / TwipsPerInch;
    m_painter.scale(devicePerTwip, devicePerTwip);
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setRenderHint(QPainter::TextAntialiasing);
    for (const Call &call : m_calls)
        draw(call);
    m_calls.clear();
    if (!m_painter.end())
        throw SurfaceError(tr("The printer %1 could not finish the job.").arg(m_printer->printerName()));
}

void PrinterSurface::Abort()
{
    // Nothing has reached the printer before EndDoc, so dropping the record is all that cancelling
    // takes.
    m_calls.clear();
}
