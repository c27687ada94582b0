#include "cards/squarefit.h"
#include "cards/drawsurface.h"

#include <algorithm>
#include <cmath>
#include <optional>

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
    QList<SquareReach> reached; // beginnings found reaching the square
};

TrialLayout breakAt(const SquareText &text, double points, qsizetype maxLines, double widthPerChar,
                    const QList<SquareReach> &reachedSmaller, DrawSurface &surface)
{
    SquareBreak broken = BreakSquareLines(text, surface, maxLines, widthPerChar, reachedSmaller);
    TrialLayout trial;
    trial.layout.points = points;
    trial.layout.lines = std::move(broken.lines);
    trial.layout.blockHeight = SquareBlockHeight(trial.layout.lines, surface);
    for (const QString &line : trial.layout.lines)
        trial.layout.lineHeights.append(surface.TextHeight(line));
    trial.widths = std::move(broken.widths);
    trial.cutWord = broken.cutWord;
    trial.reached = std::move(broken.reached);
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

// One text being fitted: what every size tried shares.
struct Fitting
{
    const SquareText &square; // printable
    const QString &text;      // square's text
    DrawSurface &surface;
    double startPoints;
    double startWidth; // of the whole text at startPoints
    double startSpace; // the widest run dropped at a break, at startPoints
};

// The widest run of characters a break of the text drops, in the current
// font: a space, or the spaces of other kinds before a break (most texts
// drop ASCII spaces alone, and no more is measured for them).
double widestDropped(const SquareText &square, DrawSurface &surface)
{
    double widest = surface.TextWidth(QStringLiteral(" "));
    for (const LineEnd &end : square.ends()) {
        if (!end.space && end.next > end.end)
            widest = std::max(widest, surface.TextWidth(square.text().mid(end.end, end.next - end.end)));
    }
    return widest;
}

// A size before any line is broken at it.
struct SizeRoom
{
    double points = 0;
    qsizetype most = -1;     // lines that could fit, -1 when the font has no height
    bool passedOver = false; // too many lines even by the loose bound
};

SizeRoom roomAt(const Fitting &fitting, double points, bool smallest)
{
    if (points != fitting.surface.Font().size)
        fitting.surface.SetFontSize(points);
    SizeRoom room;
    room.points = points;
    // Only as many lines as could fit, and one more to tell that the text goes on.
    room.most = mostLinesFitting(fitting.surface.TextHeight(QString()));
    // Widths grow with the font size, and each line is narrower than the
    // square but for the space dropped at its break: a size at which even
    // that many lines would be too many is passed over without breaking.
    // The bound is kept loose (0.9), so a size that could fit is always tried.
    const double shrink = points / fitting.startPoints;
    const double fewestLines =
        std::ceil(0.9 * fitting.startWidth * shrink / (CellSize + fitting.startSpace * shrink));
    room.passedOver = room.most >= 0 && fewestLines > double(room.most) && !smallest;
    return room;
}

struct SizeTried
{
    TrialLayout trial;
    bool fits = false;
};

// `reachedSmaller`: what breaking at a smaller size found reaching the square.
SizeTried tryAt(const Fitting &fitting, const SizeRoom &room, const QList<SquareReach> &reachedSmaller = {})
{
    if (room.points != fitting.surface.Font().size)
        fitting.surface.SetFontSize(room.points);
    const double shrink = room.points / fitting.startPoints;
    const double widthPerChar =
        fitting.text.isEmpty() ? 0 : fitting.startWidth * shrink / double(fitting.text.size());
    SizeTried tried;
    tried.trial = breakAt(fitting.square, room.points, room.most < 0 ? -1 : room.most + 1, widthPerChar,
                          reachedSmaller, fitting.surface);
    // A word too wide for the square is kept whole in a smaller font
    // where one down to SmallestWholeWordPoints holds it.
    const bool keepWordsWhole = tried.trial.cutWord && room.points - FontStepPoints >= SmallestWholeWordPoints;
    tried.fits = FitsSquare(tried.trial.layout) && (room.most < 0 || tried.trial.layout.lines.size() <= room.most)
                 && !keepWordsWhole;
    return tried;
}

// How many lines of the current font fit a square, when every count up to
// that fits and none above it up to `most`; -1 when the counts that fit have
// a gap.
qsizetype linesThatFit(DrawSurface &surface, qsizetype most)
{
    SquareLayout block;
    const double height = surface.TextHeight(QString());
    qsizetype fitting = 0;
    for (qsizetype count = 1; count <= most; ++count) {
        block.lines.append(QString());
        block.lineHeights.append(height);
        // One more line, added as SquareBlockHeight adds each line: every line is as high.
        block.blockHeight = roundHalfEven(double(block.blockHeight) + LineSpacing * height);
        if (FitsSquare(block)) {
            if (fitting != count - 1)
                return -1;
            fitting = count;
        }
    }
    return fitting;
}

// Would the text fit `lines` lines at `points` if every character were as
// wide as the text's average? A guess, to start the search near the answer.
bool looksToFit(const Fitting &fitting, double points, qsizetype lines)
{
    const QString &text = fitting.text;
    if (text.isEmpty())
        return true;
    const double widthPerChar = fitting.startWidth * points / fitting.startPoints / double(text.size());
    const auto fits = [&](qsizetype start, qsizetype end) { return double(end - start) * widthPerChar < CellSize - 0.5; };
    const QList<LineEnd> &ends = fitting.square.ends();
    qsizetype start = 0;
    qsizetype k = 0;
    for (qsizetype line = 1; line <= lines; ++line) {
        if (fits(start, text.size()))
            return true;
        // The last break that fits: the one before the first too wide.
        qsizetype next = -1;
        for (; k < ends.size(); ++k) {
            const LineEnd &end = ends.at(k);
            if (end.next <= start || (!end.space && end.end <= start))
                continue;
            if (!fits(start, end.end))
                break;
            next = end.next;
        }
        if (next < 0)
            return false; // a word too wide: it would be cut
        start = next;
    }
    return false;
}

// The text fitted at the largest of the leading sizes (those at which a word
// too wide is set smaller rather than cut) where it fits, searched from where
// the text's average width puts it rather than from the top; nothing when
// the search does not apply or no such size fits, with `next` the first size
// still to try in order.
//
// Where widths grow with length (WidthsGrowWithLength), also at the front,
// and with the font size, a text that fits at one of these sizes fits at
// every smaller one: its lines there hold each of its words whole and no
// wider, and breaking at the last space that fits takes the fewest lines
// any breaking could, so no more than at the larger size; and no more lines
// fit a square in a larger font (checked below for the surface's fonts).
// So the largest size that fits is the one below the last that does not.
std::optional<TrialLayout> searchWholeWordSizes(const Fitting &fitting, const QList<double> &sizes, qsizetype &next)
{
    next = 0;
    qsizetype wholeWord = 0;
    while (wholeWord < sizes.size() && sizes.at(wholeWord) - FontStepPoints >= SmallestWholeWordPoints)
        ++wholeWord;
    if (wholeWord < 2 || !fitting.square.widthsGrow())
        return std::nullopt;
    // A text that looks to fit the first size is tried there first, as always.
    const SizeRoom first = roomAt(fitting, sizes.at(0), false);
    if (!first.passedOver) {
        const qsizetype lines = first.most < 0 ? -1 : linesThatFit(fitting.surface, first.most);
        if (lines < 0 || looksToFit(fitting, first.points, lines))
            return std::nullopt;
    }
    QList<SizeRoom> rooms;
    QList<qsizetype> lines; // that fit at each size
    for (qsizetype i = 0; i < wholeWord; ++i) {
        rooms.append(roomAt(fitting, sizes.at(i), false));
        lines.append(rooms.last().most < 0 ? -1 : linesThatFit(fitting.surface, rooms.last().most));
        if (lines.last() < 0 || (i > 0 && lines.last() < lines.at(i - 1)))
            return std::nullopt;
    }
    QList<qsizetype> tried; // the sizes not passed over
    for (qsizetype i = 0; i < wholeWord; ++i) {
        if (!rooms.at(i).passedOver)
            tried.append(i);
    }
    next = wholeWord;
    if (tried.isEmpty())
        return std::nullopt;
    qsizetype guess = 0;
    while (guess < tried.size() - 1 && !looksToFit(fitting, sizes.at(tried.at(guess)), lines.at(tried.at(guess))))
        ++guess;
    SizeTried atGuess = tryAt(fitting, rooms.at(tried.at(guess)));
    if (atGuess.fits) {
        TrialLayout largest = std::move(atGuess.trial);
        for (qsizetype i = guess - 1; i >= 0; --i) {
            // A larger size takes as many lines at least: more than fit there, it cannot fit.
            if (largest.layout.lines.size() > lines.at(tried.at(i)))
                break;
            // What reaches the square at the smaller size reaches it here too.
            SizeTried larger = tryAt(fitting, rooms.at(tried.at(i)), largest.reached);
            if (!larger.fits)
                break;
            largest = std::move(larger.trial);
        }
        return largest;
    }
    for (qsizetype i = guess + 1; i < tried.size(); ++i) {
        SizeTried smaller = tryAt(fitting, rooms.at(tried.at(i)));
        if (smaller.fits)
            return std::move(smaller.trial);
    }
    return std::nullopt;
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
    const SquareText square(PrintableText(text));
    const SizeKeeper keeper(surface);
    const Fitting fitting{square, square.text(), surface, keeper.points(), surface.TextWidth(square.text()),
                          widestDropped(square, surface)};
    // From the surface's size down to the smallest, in half points.
    QList<double> sizes;
    for (double points = keeper.points();; points -= FontStepPoints) {
        sizes.append(points);
        if (!(points - FontStepPoints >= SmallestSquarePoints))
            break;
    }
    qsizetype next = 0;
    if (std::optional<TrialLayout> found = searchWholeWordSizes(fitting, sizes, next))
        return withWidths(std::move(*found), surface);
    for (qsizetype i = next; i < sizes.size(); ++i) {
        const bool smallest = i == sizes.size() - 1;
        const SizeRoom room = roomAt(fitting, sizes.at(i), smallest);
        if (room.passedOver)
            continue;
        SizeTried tried = tryAt(fitting, room);
        if (tried.fits)
            return withWidths(std::move(tried.trial), surface);
        if (smallest) {
            SquareLayout layout = withWidths(std::move(tried.trial), surface);
            qsizetype count = std::min<qsizetype>(layout.lines.size(), std::max<qsizetype>(room.most, 1));
            cutShort(layout, count, surface);
            while (count > 1 && !FitsSquare(layout))
                cutShort(layout, --count, surface);
            return layout;
        }
    }
    Q_UNREACHABLE();
    return {};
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
