#include "cards/squarefit.h"
#include "surface/drawsurface.h"

#include <cmath>

namespace {

bool isWhitespaceControl(char16_t c)
{
    return c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r' || (c >= 0x1C && c <= 0x1F)
           || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// Restores the surface's font size when it goes out of scope.
class SizeKeeper
{
public:
    explicit SizeKeeper(DrawSurface &surface) : m_surface(surface), m_points(surface.Font().size) {}
    ~SizeKeeper()
    {
        if (m_surface.Font().size != m_points)
            m_surface.SetFontSize(m_points);
    }
    double points() const { return m_points; }
    SizeKeeper(const SizeKeeper &) = delete;
    SizeKeeper &operator=(const SizeKeeper &) = delete;

private:
    DrawSurface &m_surface;
    double m_points;
};

// Lines beyond this many cannot fit a square in a font whose lines are `lineHeight` high.
qsizetype mostLinesFitting(double lineHeight)
{
    if (lineHeight <= 0)
        return -1;
    return qsizetype(std::floor((CellSize - lineHeight) / (LineSpacing * lineHeight))) + 1;
}

// The lines at `points`, with what placing them needs but their widths:
// most sizes tried are passed over, and their lines are never drawn.
struct TrialLayout
{
    SquareLayout layout;
    QList<double> widths; // as the breaking measured them, -1 where it did not
    bool cutWord = false;
};

TrialLayout breakAt(const QString &text, double points, qsizetype maxLines, double widthPerChar, DrawSurface &surface)
{
    SquareBreak broken = BreakSquareLines(text, surface, maxLines, widthPerChar);
    TrialLayout trial;
    trial.layout.points = points;
    trial.layout.lines = std::move(broken.lines);
    trial.layout.blockHeight = SquareBlockHeight(trial.layout.lines, surface);
    for (const QString &line : trial.layout.lines)
        trial.layout.lineHeights.append(surface.TextHeight(line));
    trial.widths = std::move(broken.widths);
    trial.cutWord = broken.cutWord;
    return trial;
}

// The layout with each line's width, measuring only the lines the breaking did not.
SquareLayout withWidths(TrialLayout &&trial, DrawSurface &surface)
{
    SquareLayout layout = std::move(trial.layout);
    for (qsizetype i = 0; i < layout.lines.size(); ++i) {
        const double width = trial.widths.at(i) >= 0 ? trial.widths.at(i) : surface.TextWidth(layout.lines.at(i));
        layout.roundedWidths.append(roundHalfEven(width));
    }
    return layout;
}

// The first `count` lines of the layout, the last one ending in "…" and still
// narrower than the square.
void cutShort(SquareLayout &layout, qsizetype count, DrawSurface &surface)
{
    layout.lines.resize(count);
    layout.roundedWidths.resize(count);
    layout.lineHeights.resize(count);
    layout.blockHeight = SquareBlockHeight(layout.lines, surface);
    if (count == 0)
        return;
    QString last = layout.lines.last();
    for (;;) {
        while (!last.isEmpty() && last.back().isSpace())
            last.chop(1);
        const QString shown = last + QChar(Ellipsis);
        const qint64 width = roundHalfEven(surface.TextWidth(shown));
        if (width < CellSize || last.isEmpty()) {
            layout.lines.last() = shown;
            layout.roundedWidths.last() = width;
            return;
        }
        // A surrogate pair goes as a whole.
        last.chop(last.size() >= 2 && last.back().isLowSurrogate() ? 2 : 1);
    }
}

} // namespace

QString PrintableText(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        if (isWhitespaceControl(c.unicode()))
            c = u' ';
    }
    return result;
}

bool FitsSquare(const SquareLayout &layout)
{
    if (layout.lines.isEmpty())
        return true;
    // The same arithmetic as PrintSquareLayout, relative to the square's top.
    const double firstTop = CellSize / 2.0 - double(layout.blockHeight / 2);
    const qsizetype last = layout.lines.size() - 1;
    const double lastBottom = firstTop + double(last) * layout.lineHeights.at(last) * LineSpacing
                              + layout.lineHeights.at(last);
    return firstTop >= 0 && lastBottom <= CellSize;
}

SquareLayout FitSquareText(const QString &text, DrawSurface &surface)
{
    const QString printable = PrintableText(text);
    const SizeKeeper keeper(surface);
    double points = keeper.points();
    // Widths grow with the font size, and each line is narrower than the
    // square but for the space dropped at its break: a size at which even
    // that many lines would be too many is passed over without breaking.
    // The bound is kept loose (0.9), so a size that could fit is always tried.
    const double startWidth = surface.TextWidth(printable);
    const double startSpace = surface.TextWidth(QStringLiteral(" "));
    for (;;) {
        if (points != surface.Font().size)
            surface.SetFontSize(points);
        // Only as many lines as could fit, and one more to tell that the text goes on.
        const qsizetype most = mostLinesFitting(surface.TextHeight(QString()));
        const double shrink = points / keeper.points();
        const double fewestLines = std::ceil(0.9 * startWidth * shrink / (CellSize + startSpace * shrink));
        if (most >= 0 && fewestLines > double(most) && points - FontStepPoints >= SmallestSquarePoints) {
            points -= FontStepPoints;
            continue;
        }
        const double widthPerChar = printable.isEmpty() ? 0 : startWidth * shrink / double(printable.size());
        TrialLayout trial = breakAt(printable, points, most < 0 ? -1 : most + 1, widthPerChar, surface);
        // A word too wide for the square is kept whole in a smaller font
        // where one down to SmallestWholeWordPoints holds it.
        const bool keepWordsWhole = trial.cutWord && points - FontStepPoints >= SmallestWholeWordPoints;
        if (FitsSquare(trial.layout) && (most < 0 || trial.layout.lines.size() <= most) && !keepWordsWhole)
            return withWidths(std::move(trial), surface);
        if (points - FontStepPoints < SmallestSquarePoints) {
            SquareLayout layout = withWidths(std::move(trial), surface);
            qsizetype count = std::min<qsizetype>(layout.lines.size(), std::max<qsizetype>(most, 1));
            cutShort(layout, count, surface);
            while (count > 1 && !FitsSquare(layout))
                cutShort(layout, --count, surface);
            return layout;
        }
        points -= FontStepPoints;
    }
}

const SquareLayout &SquareLayoutCache::fitted(const QString &text, DrawSurface &surface)
{
    if (const SurfaceFont font = surface.Font(); font != m_font) {
        m_layouts.clear();
        m_font = font;
    }
    auto layout = m_layouts.constFind(text);
    if (layout == m_layouts.cend())
        layout = m_layouts.insert(text, FitSquareText(text, surface));
    return *layout;
}

FittedLine FitLine(const QString &text, double width, double smallestPoints, DrawSurface &surface)
{
    const QString printable = PrintableText(text);
    const SizeKeeper keeper(surface);
    double points = keeper.points();
    for (;;) {
        if (points != surface.Font().size)
            surface.SetFontSize(points);
        if (surface.TextWidth(printable) <= width)
            return {printable, points};
        if (points - FontStepPoints < smallestPoints)
            break;
        points -= FontStepPoints;
    }
    // The longest beginning that fits with "…" after it; widths grow with length.
    const auto shown = [&printable](qsizetype length) {
        if (length > 0 && length < printable.size() && printable.at(length).isLowSurrogate())
            --length; // a surrogate pair goes as a whole
        QString beginning = printable.left(length);
        while (!beginning.isEmpty() && beginning.back().isSpace())
            beginning.chop(1);
        return beginning + QChar(Ellipsis);
    };
    qsizetype fits = 0, tooWide = printable.size();
    while (tooWide - fits > 1) {
        const qsizetype middle = fits + (tooWide - fits) / 2;
        if (surface.TextWidth(shown(middle)) <= width)
            fits = middle;
        else
            tooWide = middle;
    }
    return {shown(fits), points};
}
