#include "output/printersurface.h"

#include "output/cupslibrary.h"

#include <QPrintEngine>
#include <QPrinterInfo>

#include "surface/screenmetrics.h"

using namespace Qt::StringLiterals;

namespace {

// Qt's key for the options Qt's CUPS engine sends with a job besides its
// own (QCUPSSupport's PPK_CupsOptions): name, value, name, value, ...
const auto CupsOptionsProperty = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// The paper an option names: a size of the printer's own by its key ("A5",
// "Letter"), else a size CUPS knows by its PPD or IPP name (iso_a5_148x210mm).
QPageSize paperNamed(const QPrinterInfo &info, const QString &name)
{
    const QList<QPageSize> sizes = info.supportedPageSizes();
    for (const QPageSize &size : sizes) {
        if (size.key().compare(name, Qt::CaseInsensitive) == 0)
            return size;
    }
    const CupsLibrary &cups = CupsLibrary::get();
    const QByteArray bytes = name.toUtf8();
    const pwg_media_t *media = cups.pwgMediaForPWG(bytes.constData());
    if (!media)
        media = cups.pwgMediaForPPD(bytes.constData());
    if (!media)
        return {};
    // In hundredths of a millimetre.
    return QPageSize(QSizeF(media->width, media->length) / 100, QPageSize::Millimeter, {}, QPageSize::FuzzyMatch);
}

// The paper the destination's options name (lpoptions -o PageSize=A5 or
// media=...), else the printer's own default.
QPageSize destinationPaper(const QPrinterInfo &info, const DefaultDestination &destination)
{
    for (const auto &[name, value] : destination.options) {
        if (name == u"PageSize" || name == u"media") {
            if (const QPageSize paper = paperNamed(info, value.section(u',', 0, 0)); paper.isValid())
                return paper;
        }
    }
    return info.defaultPageSize();
}

// The destination's other options go with the job as lp sends them. The
// paper goes as the page's own media; copies and orientation are the
// sheets' own (one sheet a job, upright); the sides become the printer's duplex.
void sendOptionsWithJob(QPrinter &printer, const DefaultDestination &destination)
{
    QStringList options;
    for (const auto &[name, value] : destination.options) {
        if (name == u"sides") {
            if (value == u"two-sided-long-edge")
                printer.setDuplex(QPrinter::DuplexLongSide);
            else if (value == u"two-sided-short-edge")
                printer.setDuplex(QPrinter::DuplexShortSide);
            else if (value == u"one-sided")
                printer.setDuplex(QPrinter::DuplexNone);
            continue;
        }
        static const QStringList theSheetsOwn{u"PageSize"_s, u"PageRegion"_s, u"media"_s, u"copies"_s,
                                              u"Collate"_s, u"landscape"_s, u"orientation-requested"_s};
        if (!theSheetsOwn.contains(name))
            options << name << value;
    }
    if (QPrintEngine *engine = printer.printEngine())
        engine->setProperty(CupsOptionsProperty, options);
}

// The default destination as CUPS names it; none when the print system's
// library cannot be loaded.
DefaultDestination findDefaultDestination()
{
    try {
        return defaultDestination();
    } catch (const SurfaceError &) {
        return {};
    }
}

} // namespace

QPrinterInfo PrinterSurface::defaultPrinter()
{
    const DefaultDestination destination = findDefaultDestination();
    return destination.name.isEmpty() ? QPrinterInfo() : QPrinterInfo::printerInfo(destination.name);
}

QPageSize PrinterSurface::defaultPrinterPaper()
{
    const DefaultDestination destination = findDefaultDestination();
    if (destination.name.isEmpty())
        return {};
    const QPrinterInfo info = QPrinterInfo::printerInfo(destination.name);
    return info.isNull() ? QPageSize() : destinationPaper(info, destination);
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
        throw SurfaceError(OutputProblem::of(OutputProblem::Kind::PrintServiceNotRunning));
    // Without a printer QPrinter silently becomes a PDF writer: check first.
    const DefaultDestination destination = defaultDestination();
    if (!destination.missing.isEmpty())
        throw SurfaceError(OutputProblem::of(OutputProblem::Kind::DefaultPrinterMissing, destination.missing));
    const QPrinterInfo info = destination.name.isEmpty() ? QPrinterInfo() : QPrinterInfo::printerInfo(destination.name);
    if (info.isNull())
        throw SurfaceError(OutputProblem::of(OutputProblem::Kind::NoDefaultPrinter));
    // Qt takes a job for a queue that refuses jobs without a word and
    // drops it. A paused or stopped queue that accepts jobs holds them
    // until it is resumed: the sheets go to it.
    const QueueState queue = queryQueue(info.printerName());
    if (!queue.accepting)
        throw SurfaceError(OutputProblem::of(OutputProblem::Kind::QueueNotAccepting, info.printerName(), queue.stateMessage));
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (!printer->isValid())
        throw SurfaceError(OutputProblem::of(OutputProblem::Kind::PrinterUnusable, info.printerName()));
    // Otherwise QPrinter takes A4 even on a Letter queue.
    const QPageSize printerPaper = destinationPaper(info, destination);
    if (paper.isValid())
        setPaper(*printer, paper);
    else if (printerPaper.isValid())
        setPaper(*printer, printerPaper);
    sendOptionsWithJob(*printer, destination);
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
        throw SurfaceError(OutputProblem::of(OutputProblem::Kind::JobNotAccepted, m_printer->printerName()));
    const double devicePerTwip = m_printer->resolution() / TwipsPerInch * m_scale;
    m_painter.scale(devicePerTwip, devicePerTwip);
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setRenderHint(QPainter::TextAntialiasing);
    for (const Call &call : m_calls)
        draw(call);
    m_calls.clear();
    if (!m_painter.end())
        throw SurfaceError(OutputProblem::of(OutputProblem::Kind::JobNotFinished, m_printer->printerName()));
}

void PrinterSurface::Abort()
{
    m_calls.clear();
}
