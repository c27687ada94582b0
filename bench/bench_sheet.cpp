// What drawing a sheet costs, and how much of it is the card logic (filling
// cards, breaking square texts) rather than the drawing itself. Each sheet
// goes through QPrinter into a PDF file, as a printed sheet does; the same
// calls replayed on a fresh page, with no card logic, show the drawing alone.

#include "cards/pagetarget.h"
#include "cards/printcards.h"
#include "list/buzzwordlist.h"
#include "surface/paintersurface.h"
#include "surface/printersurface.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// One drawing call as the sheet made it.
struct Call
{
    enum Kind { Print, Line, Picture } kind;
    double x = 0, y = 0, x2 = 0, y2 = 0;
    QString text;
    ::Picture picture = ::Picture::B;
    SurfaceFont font;
};

// Measures like the printer page but only writes the calls down.
class CallRecorder : public PainterSurface
{
public:
    double ScaleWidth() const override { return 11520; }
    double ScaleHeight() const override { return 15120; }
    void SetCurrentX(double x) override { m_x = x; }
    void SetCurrentY(double y) override { m_y = y; }
    void Print(const QString &text) override { calls.push_back({Call::Print, m_x, m_y, 0, 0, text, {}, Font()}); }
    void Line(double x1, double y1, double x2, double y2, int) override
    {
        calls.push_back({Call::Line, x1, y1, x2, y2, {}, {}, Font()});
    }
    void PaintPicture(::Picture picture, double x, double y, double w, double h) override
    {
        calls.push_back({Call::Picture, x, y, w, h, {}, picture, Font()});
    }
    void EndDoc() override {}
    std::vector<Call> calls;

protected:
    QPainter &painter() override { throw SurfaceError(u"nothing is drawn here"_s); }

private:
    double m_x = 0, m_y = 0;
};

std::unique_ptr<PrinterSurface> pdfPage(const QString &file)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    printer->setPageSize(QPageSize(QPageSize::Letter));
    return std::make_unique<PrinterSurface>(std::move(printer));
}

// Sheets on the recorder: margins as on a Letter page, nothing sent.
class RecorderTarget : public SheetTarget
{
public:
    SheetMargins begin(const QString &) override { return printerMargins(recorder.ScaleWidth(), recorder.ScaleHeight()); }
    DrawSurface &surface() override { return recorder; }
    void end() override {}
    void abandon() override {}
    CallRecorder recorder;
};

class BenchHost
{
public:
    // With `longPhrases`, every phrase needs more lines than a square holds
    // at 8 points, so every square's text is set smaller.
    explicit BenchHost(bool longPhrases)
    {
        QStringList entries;
        const QStringList words{u"Synergy"_s, u"Leverage"_s, u"Paradigm shift"_s, u"Move the needle"_s,
                                u"Circle back"_s, u"Low-hanging fruit"_s, u"Think outside the box"_s,
                                u"Deep dive"_s, u"Bandwidth"_s, u"Touch base"_s, u"Game changer"_s, u"Win-win"_s};
        const QString longTail = u" and let us take this offline before the quarterly all-hands"_s;
        const int count = longPhrases ? 24 : 60;
        for (int i = 0; i < count; ++i)
            entries.append(words[i % words.size()] + u' ' + QString::number(i) + (longPhrases ? longTail : QString()));
        list.ReplaceAll(entries);
    }
    SheetContent content() const
    {
        return {u"Quibbleton"_s, u"Quarterly all-hands"_s, list, cardRandom(), {15, 15, 28800, 16200}};
    }
    void print(SheetTarget &target) const
    {
        if (const QString failure = PrintCards(target, content()); !failure.isEmpty())
            qFatal("sheet failed: %s", qPrintable(failure));
    }

    QTemporaryDir dir;
    BuzzwordList list{QLocale(QLocale::English)};
    RecorderTarget recorder;
    PageTarget printer{[this] { return pdfPage(dir.filePath(u"sheet.pdf"_s)); }};
};

void replay(const std::vector<Call> &calls, DrawSurface &page)
{
    SurfaceFont font;
    for (const Call &call : calls) {
        if (!(call.font == font)) {
            page.SetFontName(call.font.name);
            page.SetFontSize(call.font.size);
            page.SetFontBold(call.font.bold);
            font = call.font;
        }
        switch (call.kind) {
        case Call::Print:
            page.SetCurrentX(call.x);
            page.SetCurrentY(call.y);
            page.Print(call.text);
            break;
        case Call::Line: page.Line(call.x, call.y, call.x2, call.y2, 0); break;
        case Call::Picture: page.PaintPicture(call.picture, call.x, call.y, call.x2, call.y2); break;
        }
    }
    page.EndDoc();
}

// Arguments: sheets, and 1 for long phrases.
void BM_SheetsToPdf(benchmark::State &state)
{
    BenchHost host(state.range(1) != 0);
    for (auto _ : state) {
        for (int sheet = 0; sheet < state.range(0); ++sheet)
            host.print(host.printer);
    }
    state.SetLabel("PrintCards: card logic and drawing");
}

void BM_SameCallsReplayedToPdf(benchmark::State &state)
{
    BenchHost host(state.range(1) != 0);
    std::vector<std::vector<Call>> sheets;
    for (int sheet = 0; sheet < state.range(0); ++sheet) {
        host.recorder.recorder.calls.clear();
        host.print(host.recorder);
        sheets.push_back(host.recorder.recorder.calls);
    }
    for (auto _ : state) {
        for (const auto &calls : sheets) {
            auto page = pdfPage(host.dir.filePath(u"replay.pdf"_s));
            replay(calls, *page);
        }
    }
    state.SetLabel("the same drawing calls, no card logic");
}

void BM_CardLogicOnly(benchmark::State &state)
{
    BenchHost host(state.range(1) != 0);
    for (auto _ : state) {
        for (int sheet = 0; sheet < state.range(0); ++sheet) {
            host.recorder.recorder.calls.clear();
            host.print(host.recorder);
        }
    }
    state.SetLabel("filling, measuring and breaking, nothing drawn");
}

} // namespace

void sheetArguments(benchmark::internal::Benchmark *benchmark)
{
    benchmark->ArgsProduct({{1, 25}, {0, 1}})->ArgNames({"sheets", "long"})->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_SheetsToPdf)->Apply(sheetArguments);
BENCHMARK(BM_SameCallsReplayedToPdf)->Apply(sheetArguments);
BENCHMARK(BM_CardLogicOnly)->Apply(sheetArguments);

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
