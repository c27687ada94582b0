#pragma once
// The page of a printer: QPrinter at the printer's own resolution, the
// drawable area being its printable area. The drawing calls are kept until
// EndDoc, which starts the job, draws the page and sends it: once a CUPS job
// has begun Qt cannot take it back, so a sheet that fails part-way must not
// have started one. Abort drops the kept calls and nothing is sent.
// Opening the printer and EndDoc talk to the print service and block while
// it does not answer: a caller with windows to keep alive makes them off its
// user-interface thread (a print run does).

#include "output/cupsqueue.h"
#include "surface/paintersurface.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <functional>
#include <memory>
#include <vector>

class PrinterSurface : public PainterSurface, public PrinterPage
{
public:
    // The system's default printer, on `paper` when it is valid, else on the
    // default printer's paper; the options set for it go with the job as lp
    // sends them. Throws SurfaceError: no print service, no default printer
    // or a missing one, a queue that refuses jobs (with the print service's
    // own words on why, if any), a printer that cannot be used.
    static std::unique_ptr<PrinterSurface> openDefaultPrinter(const QString &documentName,
                                                              const QPageSize &paper = {});
    // The default printer as CUPS names it (LPDEST, PRINTER, lpoptions, the
    // server's default, as lp finds it); null when there is none.
    static QPrinterInfo defaultPrinter();
    // The default printer's paper: the one its options name (lpoptions -o
    // PageSize=A5), else its own; invalid when there is no default printer
    // or it names none.
    static QPageSize defaultPrinterPaper();
    // Puts `printer` on `paper` with the printer's own printable area for it.
    // False when the printer does not take that paper.
    static bool setPaper(QPrinter &printer, const QPageSize &paper);

    explicit PrinterSurface(std::unique_ptr<QPrinter> printer);
    ~PrinterSurface() override;

    double ScaleWidth() const override;
    double ScaleHeight() const override;
    void Print(const QString &text) override;
    void Line(double x1, double y1, double x2, double y2, int colour) override;
    void PaintPicture(Picture picture, double x, double y, double width, double height) override;
    void EndDoc() override;
    void Abort() override;
    void SetDrawingScale(double factor) override;

    // EndDoc hands the finished page to `take` instead of sending it: the
    // caller sends it (EndDoc on the page it got) where blocking does no harm.
    using PageTaker = std::function<void(std::unique_ptr<PrinterSurface> page)>;
    void handOverAtEndDoc(PageTaker take) { m_take = std::move(take); }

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
    void keep(Call call);
    void draw(const Call &call);

    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    std::vector<Call> m_calls;
    double m_scale = 1;
    QueueState m_queue;
    PageTaker m_take;
};
