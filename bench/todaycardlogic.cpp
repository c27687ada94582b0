// The card logic as it was before lines broke at the Unicode line-breaking
// opportunities and phrases were told apart as drawn: kept here, word for
// word, as the same-run baseline bench_sheet sets the current logic against.

#include "todaycardlogic.h"

#include "cards/drawsurface.h"
#include "cards/squarefit.h"
#include "list/buzzwordlist.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace today {

// A text of only white space showed nothing; nothing else was blank.
bool showsOnCard(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return !c.isSpace(); });
}

namespace {

// A width fits the space test when it rounds below the square: below 999.5.
constexpr double RoundedFit = CellSize - 0.5;

// The length of the shortest beginning of `text` at least `limit` wide, or
// text.size() + 1 when the whole text stays narrower. Widths grow with
// length, so this finds where the line-breaking rules switch from "fits" to
// "too wide" without measuring a long text over and over: probes double
// from a short beginning, then a binary search narrows down.
qsizetype shortestReaching(QStringView text, double limit, DrawSurface &surface)
{
    const auto width = [&](qsizetype length) { return surface.TextWidth(text.left(length).toString()); };
    qsizetype below = 0; // a length known to stay narrower than the limit
    qsizetype probe = 16;
    for (;;) {
        if (probe >= text.size()) {
            if (width(text.size()) < limit)
                return text.size() + 1;
            probe = text.size();
            break;
        }
        if (width(probe) >= limit)
            break;
        below = probe;
        probe *= 2;
    }
    while (probe - below > 1) {
        const qsizetype middle = below + (probe - below) / 2;
        if (width(middle) >= limit)
            probe = middle;
        else
            below = middle;
    }
    return probe;
}

// The last of `count` candidates for which `narrower` holds, or -1 when it
// holds for none; `narrower` holds for a run of candidates from the first
// and for none after. Probes start at `guess` and step away from it, one
// candidate and then doubling, before a binary search narrows down: a good
// guess settles it in two probes.
template<typename Narrower>
qsizetype lastNarrower(qsizetype count, qsizetype guess, Narrower narrower)
{
    qsizetype yes = -1, no = count; // holds at yes (or none), not at no (or past the end)
    guess = std::clamp<qsizetype>(guess, 0, count - 1);
    qsizetype step = 1;
    if (narrower(guess)) {
        yes = guess;
        while (yes + step < no) {
            if (!narrower(yes + step)) {
                no = yes + step;
                break;
            }
            yes += step;
            step *= 2;
        }
    } else {
        no = guess;
        while (no - step > yes) {
            if (narrower(no - step)) {
                yes = no - step;
                break;
            }
            no -= step;
            step *= 2;
        }
    }
    while (no - yes > 1) {
        const qsizetype middle = yes + (no - yes) / 2;
        if (narrower(middle))
            yes = middle;
        else
            no = middle;
    }
    return yes;
}

// Each line is the longest part before a space that fits, spaces tried from
// the right; the space at the break is dropped. With no such space the line
// is the longest beginning narrower than the square (at least one character,
// so breaking always moves on).
//
// The lines of any text: the beginning that first reaches the square is
// found by measuring beginnings of every length.
SquareBreak breakByLength(const QString &text, DrawSurface &surface, qsizetype maxLines)
{
    SquareBreak result;
    qsizetype offset = 0;
    while (offset < text.size() && (maxLines < 0 || result.lines.size() < maxLines)) {
        const QStringView rest = QStringView(text).mid(offset);
        const qsizetype reach = shortestReaching(rest, RoundedFit, surface);
        if (reach > rest.size()) {
            result.lines.append(rest.toString());
            break;
        }
        const int space = LastInStr(rest.left(reach).toString(), u" "_s, int(reach));
        if (space > 0) {
            result.lines.append(rest.left(space - 1).toString());
            offset += space;
            continue;
        }
        const qsizetype length = std::max<qsizetype>(1, shortestReaching(rest, CellSize, surface) - 1);
        result.cutWord = true;
        result.lines.append(rest.left(length).toString());
        offset += length;
    }
    result.widths.fill(-1, result.lines.size());
    return result;
}

// The same lines where widths grow with length. A line then ends at the
// whole rest or at the last space before the first beginning that reaches
// the square, and the beginnings ending at the rest's spaces and at its end
// fit up to some point and not after it: the line is found among those ends
// alone, starting where the characters' typical width puts it. Most lines
// take two measurements, and the one that fits is the line's own width.
SquareBreak breakAtEnds(const QString &text, DrawSurface &surface, qsizetype maxLines, double widthPerChar,
                        const QList<SquareReach> &reachedSmaller)
{
    SquareBreak result;
    // A guess from the whole text's width beats one from the last beginning
    // measured, whose few words may be wider or narrower than the rest.
    const bool refineGuess = !(widthPerChar > 0);
    if (refineGuess)
        widthPerChar = 0.45 * surface.TextHeight(QString()); // about half an em; each measurement refines it
    QList<qsizetype> ends; // where a line of the rest may end: its spaces, then its end
    QList<double> widths;  // of the rest up to each end, once measured
    qsizetype offset = 0;
    while (offset < text.size() && (maxLines < 0 || result.lines.size() < maxLines)) {
        const QStringView rest = QStringView(text).mid(offset);
        ends.clear();
        for (qsizetype i = 0; i < rest.size(); ++i) {
            if (rest.at(i) == u' ')
                ends.append(i);
        }
        ends.append(rest.size());
        widths.fill(-1, ends.size());
        // The shortest beginning of the rest known to reach the square, and
        // the first end at or past it: ends from there on need no measuring.
        qsizetype reaching = rest.size() + 1;
        for (const SquareReach &reach : reachedSmaller) {
            if (reach.start == offset)
                reaching = std::min(reaching, reach.length);
        }
        const qsizetype firstReaching =
            std::lower_bound(ends.cbegin(), ends.cend(), reaching) - ends.cbegin();
        const auto narrower = [&](qsizetype end) {
            if (end >= firstReaching)
                return false;
            const qsizetype length = ends.at(end);
            if (length == 0)
                return true; // a space first: the empty beginning fits
            const double width = surface.TextWidth(rest.left(length).toString());
            widths[end] = width;
            if (refineGuess)
                widthPerChar = width / double(length);
            if (width >= RoundedFit)
                reaching = std::min(reaching, length);
            return width < RoundedFit;
        };
        qsizetype guess = 0;
        while (guess + 1 < ends.size() && double(ends.at(guess + 1)) * widthPerChar < RoundedFit)
            ++guess;
        if (firstReaching > 0)
            guess = std::min(guess, firstReaching - 1);
        const qsizetype last = lastNarrower(ends.size(), guess, narrower);
        if (reaching <= rest.size())
            result.reached.append({offset, reaching});
        if (last == ends.size() - 1) {
            result.lines.append(rest.toString());
            result.widths.append(widths.at(last));
            break;
        }
        if (last >= 0) {
            const qsizetype length = ends.at(last);
            result.lines.append(rest.left(length).toString());
            result.widths.append(widths.at(last)); // -1 for the empty line before a leading space
            offset += length + 1;
            continue;
        }
        const qsizetype length = std::max<qsizetype>(1, shortestReaching(rest, CellSize, surface) - 1);
        result.cutWord = true;
        result.lines.append(rest.left(length).toString());
        result.widths.append(-1);
        offset += length;
    }
    return result;
}

} // namespace

SquareBreak BreakSquareLinesToday(const QString &text, DrawSurface &surface, qsizetype maxLines, double widthPerChar,
                             const QList<SquareReach> &reachedSmaller)
{
    if (WidthsGrowWithLength(text))
        return breakAtEnds(text, surface, maxLines, widthPerChar, reachedSmaller);
    return breakByLength(text, surface, maxLines);
}

namespace {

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

TrialLayout breakAt(const QString &text, double points, qsizetype maxLines, double widthPerChar,
                    const QList<SquareReach> &reachedSmaller, DrawSurface &surface)
{
    SquareBreak broken = BreakSquareLinesToday(text, surface, maxLines, widthPerChar, reachedSmaller);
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
    const QString &text; // printable
    DrawSurface &surface;
    double startPoints;
    double startWidth; // of the whole text at startPoints
    double startSpace;
};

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
    tried.trial = breakAt(fitting.text, room.points, room.most < 0 ? -1 : room.most + 1, widthPerChar,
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
    qsizetype start = 0;
    for (qsizetype line = 1; line <= lines; ++line) {
        qsizetype end = -1;
        for (qsizetype c = start; c <= text.size(); ++c) {
            if (c < text.size() && text.at(c) != u' ')
                continue;
            if (double(c - start) * widthPerChar >= CellSize - 0.5)
                break;
            end = c;
        }
        if (end == text.size())
            return true;
        if (end < 0)
            return false; // a word too wide: it would be cut
        start = end + 1;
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
    if (wholeWord < 2 || !WidthsGrowWithLength(fitting.text))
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

SquareLayout FitSquareText(const QString &text, DrawSurface &surface)
{
    const QString printable = PrintableText(text);
    const SizeKeeper keeper(surface);
    const Fitting fitting{printable, surface, keeper.points(), surface.TextWidth(printable),
                          surface.TextWidth(QStringLiteral(" "))};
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

namespace {

// Is `text` acceptable at `position`? A text that shows nothing never is: it
// would be a blank square. Position 1 takes any other text; later positions
// refuse a text equal to one at positions 1 to `position`.
bool acceptable(const CardWords &words, int position, const QString &text)
{
    if (!showsOnCard(text))
        return false;
    if (position == 1)
        return true;
    for (int p = 1; p <= position; ++p) {
        if (words[p] == text)
            return false;
    }
    return true;
}

// Drawing and refusing gives each acceptable entry the same chance; once
// refusals pile up, drawing among the acceptable entries alone gives the same
// distribution and always ends.
constexpr int DrawsBeforeFallback = 16;

} // namespace

void FillCard(CardWords &words, const BuzzwordList &list, CardRandom &random)
{
    words.clear();
    const QStringList &entries = list.entries();
    const int count = int(entries.size());
    if (count == 0)
        return;
    std::uniform_int_distribution<int> anyEntry(0, count - 1);
    std::vector<int> candidates;
    // Entries already on the card: drawn again, they are refused without
    // comparing texts. With few entries for the squares most draws are such
    // repeats.
    std::vector<bool> onCard(std::size_t(count), false);
    const auto acceptableEntry = [&](int position, int entry) {
        return !onCard[std::size_t(entry)] && acceptable(words, position, entries.at(entry));
    };
    const auto place = [&](int position, int entry) {
        words[position] = entries.at(entry);
        onCard[std::size_t(entry)] = true;
    };

    for (int position = 1; position <= CardPositions; ++position) {
        if (position == CentrePosition) {
            words[position] = QString::fromLatin1(CentreText);
            continue;
        }
        bool placed = false;
        for (int draw = 0; draw < DrawsBeforeFallback && !placed; ++draw) {
            const int entry = anyEntry(random);
            if (acceptableEntry(position, entry)) {
                place(position, entry);
                placed = true;
            }
        }
        if (placed)
            continue;

        candidates.clear();
        for (int i = 0; i < count; ++i) {
            if (acceptableEntry(position, i))
                candidates.push_back(i);
        }
        if (candidates.empty())
            return; // nothing fits here: this and every later position stay empty
        std::uniform_int_distribution<std::size_t> pick(0, candidates.size() - 1);
        place(position, candidates[pick(random)]);
    }
}

} // namespace today
