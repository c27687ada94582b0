// What drawing a sheet costs, and how much of it is the card logic (filling
// cards, breaking square texts) rather than the drawing itself. Each sheet
// goes through QPrinter into a PDF file, as a printed sheet does; the same
// calls replayed on a fresh page, with no card logic, show the drawing alone.
// Saving 25 sheets as one PDF file is set against a bare QPainter drawing the
// same texts, boxes and tiles into one PDF file, and the card logic of 25
// sheets of long phrases against that of ordinary ones; the ratios are
// printed last. Each run of sheets starts with nothing fitted.
//
// The card logic alone (filling the cards, fitting the squares' texts, header
// and footer, nothing drawn) is also set against the same logic as it was
// before lines broke at the Unicode line-breaking opportunities and phrases
// were told apart as drawn (todaycardlogic), in the same run.

#include "cards/cardphrases.h"
#include "cards/cardwords.h"
#include "cards/pagetarget.h"
#include "cards/sheetlayout.h"
#include "cards/squarefit.h"
#include "todaycardlogic.h"
#include "output/pdfsheets.h"
#include "cards/drawsheet.h"
#include "list/buzzwordlist.h"
#include "surface/paintersurface.h"
#include "output/printersurface.h"
#include "surface/screenmetrics.h"
#include "surface/surfacefont.h"
#include "surface/tileart.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>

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
    std::vector<Call> calls;

protected:
    QPainter &painter() override { throw SurfaceError(OutputProblem::of(OutputProblem::Kind::PdfCannotDraw)); }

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
    SheetLayout begin(const QString &) override
    {
        SheetLayout layout;
        layout.margins = printerMargins(recorder.ScaleWidth(), recorder.ScaleHeight());
        return layout;
    }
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
    explicit BenchHost(bool longPhrases = false)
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
        return {u"Quibbleton"_s, u"Quarterly all-hands"_s, list.entries(), cardRandom()};
    }
    void print(SheetTarget &target) const
    {
        if (const OutputProblem failure = drawSheet(target, content()))
            qFatal("sheet failed: %s", failure.kindName());
    }

    // A print target for one run of sheets.
    std::unique_ptr<PageTarget> printer() const
    {
        return std::make_unique<PageTarget>([this] { return pdfPage(dir.filePath(u"sheet.pdf"_s)); });
    }

    QTemporaryDir dir;
    BuzzwordList list{QLocale(QLocale::English)};
    RecorderTarget recorder;
};

// Letter less a quarter inch all round: 11520 by 15120 twips, as the recorder measures.
QPageLayout letterPage()
{
    return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(6.35, 6.35, 6.35, 6.35),
                       QPageLayout::Millimeter);
}

void replay(const std::vector<Call> &calls, PrinterPage &page)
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
        const auto printer = host.printer();
        for (int sheet = 0; sheet < state.range(0); ++sheet)
            host.print(*printer);
    }
    state.SetLabel("drawSheet: card logic and drawing");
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
        RecorderTarget run;
        // Room for a sheet's calls made once: grown afresh in every run, the
        // recorder's own storage grows and gives back the heap, and the page
        // faults of that cost as much as the card logic of long phrases.
        run.recorder.calls.reserve(1 << 12);
        for (int sheet = 0; sheet < state.range(0); ++sheet) {
            run.recorder.calls.clear();
            host.print(run);
        }
    }
    state.SetLabel("filling, measuring and breaking, nothing drawn");
}

constexpr int PdfSheets = 25;

// The card logic of drawSheet and CardFace without the drawing: the header
// and footer fitted, each card filled, each square's text fitted once a run.
template<typename Fill, typename Fit>
void cardLogic(const BenchHost &host, int sheets, DrawSurface &surface, Fill fill, Fit fit)
{
    QHash<QString, SquareLayout> layouts;
    CardWords words;
    for (int sheet = 0; sheet < sheets; ++sheet) {
        surface.SetFontName(QString::fromLatin1(SheetFontName));
        surface.SetFontSize(10);
        surface.SetFontBold(true);
        benchmark::DoNotOptimize(FitLine(host.list.List(0), surface.ScaleWidth(), SmallestLinePoints, surface));
        benchmark::DoNotOptimize(FitLine(host.list.List(1), surface.ScaleWidth(), SmallestLinePoints, surface));
        surface.SetFontSize(8);
        surface.SetFontBold(false);
        for (int card = 0; card < CardsAcross * CardsDown; ++card) {
            fill(words);
            for (int position = 1; position <= CardPositions; ++position) {
                if (position == CentrePosition || words[position].isEmpty())
                    continue;
                auto layout = layouts.constFind(words[position]);
                if (layout == layouts.cend())
                    layout = layouts.insert(words[position], fit(words[position], surface));
                benchmark::DoNotOptimize(*layout);
            }
        }
    }
}

// Arguments: 1 for long phrases.
void BM_CardLogicBreakingNow(benchmark::State &state)
{
    const BenchHost host(state.range(0) != 0);
    CallRecorder surface;
    for (auto _ : state) {
        CardRandom random(1);
        const CardPhrases phrases(host.list.entries()); // once a run, as a target does
        cardLogic(host, PdfSheets, surface, [&](CardWords &words) { FillCard(words, phrases, random); },
                  [](const QString &text, DrawSurface &on) { return FitSquareText(text, on); });
    }
    state.SetLabel("card logic of 25 sheets: Unicode line breaks, phrases as drawn");
}

void BM_CardLogicBreakingBefore(benchmark::State &state)
{
    const BenchHost host(state.range(0) != 0);
    CallRecorder surface;
    for (auto _ : state) {
        CardRandom random(1);
        cardLogic(host, PdfSheets, surface, [&](CardWords &words) { today::FillCard(words, host.list, random); },
                  [](const QString &text, DrawSurface &on) { return today::FitSquareText(text, on); });
    }
    state.SetLabel("card logic of 25 sheets as before: breaks at spaces, texts compared exactly");
}

// Argument: 1 for long phrases. The steps a PDF run takes (PdfDocumentDestination):
// the file opened, each sheet drawn into the document, the document written.
void BM_PdfSheetsFile(benchmark::State &state)
{
    BenchHost host(state.range(0) != 0);
    const QString file = host.dir.filePath(u"sheets.pdf"_s);
    for (auto _ : state) {
        PdfFileWrite write(file, {});
        OutputProblem failure = write.open();
        QByteArray document;
        if (!failure) {
            PdfSheetsBuilder builder(host.content(), letterPage());
            for (int sheet = 1; sheet <= PdfSheets && !failure; ++sheet)
                failure = builder.addSheet();
            if (!failure)
                failure = builder.finish(document);
        }
        if (!failure)
            failure = write.put(document);
        if (failure)
            qFatal("%s", failure.kindName());
    }
    state.SetLabel("PdfSheetsBuilder and PdfFileWrite: 25 sheets, one PDF file");
}

// The baseline: what the sheets' drawing calls come to in plain QPainter
// calls on a QPdfWriter, everything that can be made beforehand made once.
void BM_BarePainterPdf(benchmark::State &state)
{
    BenchHost host(state.range(0) != 0);
    std::vector<std::vector<Call>> sheets;
    for (int sheet = 0; sheet < PdfSheets; ++sheet) {
        host.recorder.recorder.calls.clear();
        host.print(host.recorder);
        sheets.push_back(host.recorder.recorder.calls);
    }
    struct Face
    {
        QFont font;
        double ascent;
    };
    std::map<std::tuple<QString, double, bool>, Face> faces;
    for (const auto &calls : sheets) {
        for (const Call &call : calls) {
            const auto key = std::make_tuple(call.font.name, call.font.size, call.font.bold);
            if (!faces.count(key)) {
                const QFont font = twipsFont(call.font, resolveFontFamily(call.font.name));
                faces.emplace(key, Face{font, QFontMetricsF(font).ascent()});
            }
        }
    }
    std::array<std::unique_ptr<QSvgRenderer>, 6> tiles;
    for (int picture = 0; picture < 6; ++picture) {
        tiles[picture] = std::make_unique<QSvgRenderer>(TileArt::resourcePath(Picture(picture)));
        tiles[picture]->setAspectRatioMode(Qt::IgnoreAspectRatio);
    }
    QPen outline(Qt::black, 0);
    outline.setCosmetic(true);
    const QString file = host.dir.filePath(u"bare.pdf"_s);

    for (auto _ : state) {
        QBuffer document;
        document.open(QIODevice::WriteOnly);
        QPdfWriter writer(&document);
        writer.setPageLayout(letterPage());
        QPainter painter(&writer);
        const double scale = writer.resolution() / TwipsPerInch;
        painter.scale(scale, scale);
        painter.setRenderHint(QPainter::Antialiasing);
        bool first = true;
        for (const auto &calls : sheets) {
            if (!first)
                writer.newPage();
            first = false;
            for (const Call &call : calls) {
                switch (call.kind) {
                case Call::Print: {
                    const Face &face = faces.at(std::make_tuple(call.font.name, call.font.size, call.font.bold));
                    painter.setFont(face.font);
                    painter.setPen(Qt::black);
                    painter.drawText(QPointF(call.x, call.y + face.ascent), call.text);
                    break;
                }
                case Call::Line:
                    painter.setPen(outline);
                    painter.setBrush(Qt::NoBrush);
                    painter.setRenderHint(QPainter::Antialiasing, false);
                    painter.drawRect(QRectF(QPointF(call.x, call.y), QPointF(call.x2, call.y2)));
                    painter.setRenderHint(QPainter::Antialiasing, true);
                    break;
                case Call::Picture:
                    tiles[int(call.picture)]->render(&painter, QRectF(call.x, call.y, call.x2, call.y2));
                    break;
                }
            }
        }
        painter.end();
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(document.data()) != document.data().size())
            qFatal("cannot write %s", qPrintable(file));
    }
    state.SetLabel("bare QPainter: the same drawing, 25 pages, one PDF file");
}

// Prints the table as usual and, at the end, the ratios (of the medians
// when the benchmarks are repeated).
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // The median of repetitions where there is one, else the run itself.
        for (const Run &run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            Times &times = m_times[run.run_name.str()];
            if (median || (run.run_type == Run::RT_Iteration && !times.median))
                times = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime(), median};
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        ratio("25 sheets of ordinary phrases as one PDF against bare QPainter", "BM_PdfSheetsFile/0",
              "BM_BarePainterPdf/0", 1.2);
        ratio("25 sheets of long phrases as one PDF against bare QPainter", "BM_PdfSheetsFile/1",
              "BM_BarePainterPdf/1", 1.2);
        ratio("card logic of 25 sheets, long phrases against ordinary ones", "BM_CardLogicOnly/sheets:25/long:1",
              "BM_CardLogicOnly/sheets:25/long:0", 2);
        ratio("card logic of 25 sheets of ordinary phrases, now against before", "BM_CardLogicBreakingNow/0",
              "BM_CardLogicBreakingBefore/0", 1.2);
        ratio("card logic of 25 sheets of long phrases, now against before", "BM_CardLogicBreakingNow/1",
              "BM_CardLogicBreakingBefore/1", 1.2);
    }

private:
    struct Times
    {
        double wall = 0;
        double cpu = 0;
        bool median = false;
    };
    void ratio(const char *what, const std::string &measured, const std::string &baseline, double goal)
    {
        const Times a = m_times[measured];
        const Times b = m_times[baseline];
        if (a.cpu > 0 && b.cpu > 0)
            std::printf("%s: CPU %.1f / %.1f ms, ratio %.2f; wall %.1f / %.1f ms, ratio %.2f (goal <= %.1f)\n", what,
                        a.cpu, b.cpu, a.cpu / b.cpu, a.wall, b.wall, a.wall / b.wall, goal);
    }
    std::map<std::string, Times> m_times;
};

} // namespace

BENCHMARK(BM_CardLogicBreakingNow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CardLogicBreakingBefore)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PdfSheetsFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarePainterPdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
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
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
