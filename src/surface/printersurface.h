#pragma once
// The page of a printer: QPrinter at the printer's own resolution, the
// drawable area being its printable area. The drawing calls are kept until
// EndDoc, which starts the job, draws the page and sends it: once a CUPS job
// has begun Qt cannot take it back, so a sheet that fails part-way must not
// have started one. Abort drops the kept calls and nothing is sent.
// Opening the printer and sending the page talk to the print service off
// this thread (printservicecall.h), so a service that stops answering never
// freezes the window.

#include "surface/cupsqueue.h"
#include "surface/paintersurface.h"

#include "surface/printservicecall.h"

#include <QPainter>
#include <QPrinter>
#include <chrono>
#include <memory>
#include <vector>

// There is no default printer at all, or no print service to have one.
class NoDefaultPrinter : public SurfaceError
{
public:
    using SurfaceError::SurfaceError;
};

class PrinterSurface : public PainterSurface, public PrinterPage
{
public:
    // The system's default printer, on `paper` when it is valid, else on the
    // printer's own default paper. Throws NoDefaultPrinter when no default
    // printer is set up, SurfaceError when the queue refuses jobs or the
    // print service does not run or answer within `timeout`.
    static std::unique_ptr<PrinterSurface> openDefaultPrinter(
        const QString &documentName, const QPageSize &paper = {},
        std::chrono::milliseconds timeout = PrintServiceTimeout);
    // The default printer's own paper; invalid when there is no default
    // printer or it names none.
    static QPageSize defaultPrinterPaper();

    explicit PrinterSurface(std::unique_ptr<QPrinter> printer,
                            std::chrono::milliseconds timeout = PrintServiceTimeout);
    ~PrinterSurface() override;

    double ScaleWidth() const override;
    double ScaleHeight() const override;
    void Print(const QString &text) override;
    void Line(double x1, double y1, double x2, double y2, int colour) override;
    void PaintPicture(Picture picture, double x, double y, double width, double height) override;
    void EndDoc() override;
    void Abort() override;
    void SetDrawingScale(double factor) override;

    QPrinter &printer() { return *m_printer; }
    // The queue as the print service described it when the printer was opened.
    const QueueState &queueState() const { return m_queue; }

protected:
    QPainter &painter() override;

private:
    struct Call
    {
        enum Kind { Print, Line, Picture };
        Call(Kind kind, double x1, double y1, double x2 = 0, double y2 = 0)
            : kind(kind), x1(x1), y1(y1), x2(x2), y2(y2) {}
        Kind kind;
        double x1, y1, x2, y2;
        QString text;
        ::Picture picture = ::Picture::B;
        int colour = 0;
        SurfaceFont font;
        int drawWidth = 1;
        int drawStyle = 0;
    };
    // Starts the job, draws the kept calls and sends the page; runs off the window's thread.
    void send();
    void keep(Call call);
    void draw(const Call &call);

    std::unique_ptr<QPrinter> m_printer;
    std::chrono::milliseconds m_timeout;
    QPainter m_painter;
    std::vector<Call> m_calls;
    double m_scale = 1;
    QueueState m_queue;
};
