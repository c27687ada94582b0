// Any text broken into a square's lines, measured on a simple surface whose
// widths come from the characters themselves. The first input byte scales
// every width, the rest is the text in UTF-8.
//
// The lines must give back the text (with what each break drops: the one
// space at an ASCII space, the spaces of other kinds before another break; a
// soft hyphen broken at drawn as "-"; the direction controls in effect opened
// again at each line's start), and each line must be as SquareLines
// promises: the whole rest of the text, or a line that stops at a break,
// measures under the square once rounded half to even; a line cut inside a
// word measures under the square exactly, unless it is a single character
// (with its marks) too wide for any line. Breaks are greedy: the whole rest
// when it fits, else the last break that fits, else the longest beginning
// that fits. Where the text may break is SquareText's to say.

#include "cards/squaretext.h"
#include "fuzzcheck.h"
#include "cards/drawsurface.h"

#include <QTextBoundaryFinder>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// Widths in sixteenths of a twip (halves from the character times eighths
// from the scale), so every sum is exact in a double and the check below can
// add widths in any order and still match the surface to the last bit.
double baseWidth(QChar c)
{
    switch (c.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format: // zero-width joiners, byte-order marks
        return 0;
    default:
        break;
    }
    if (c.isLowSurrogate())
        return 0; // a pair measures as its high half
    const quint32 hash = quint32(c.unicode()) * 2654435761u;
    return 20.0 + double((hash >> 16) % 761) / 2.0; // 20 to 400 twips
}

class FuzzSurface : public DrawSurface
{
public:
    explicit FuzzSurface(double scale) : m_scale(scale) {}

    double charWidth(QChar c) const { return baseWidth(c) * m_scale; }

    double ScaleWidth() const override { return 11520; }
    double ScaleHeight() const override { return 15120; }
    double TextWidth(const QString &text) override
    {
        double width = 0;
        for (const QChar c : text)
            width += charWidth(c);
        return width;
    }
    double TextHeight(const QString &) override { return 200; }
    SurfaceFont Font() const override { return {}; }
    void SetFontName(const QString &) override {}
    void SetFontSize(double) override {}
    void SetFontBold(bool) override {}
    void SetCurrentX(double) override {}
    void SetCurrentY(double) override {}
    void Print(const QString &) override {}
    void SetDrawWidth(int) override {}
    void SetDrawStyle(int) override {}
    void Line(double, double, double, double, int) override {}
    void PaintPicture(Picture, double, double, double, double) override {}

private:
    double m_scale;
};

// Checks `lines` against `text`, walking both from the start.
void checkLines(const QString &text, const QStringList &lines, const FuzzSurface &surface)
{
    const SquareText square(text);
    const qsizetype size = text.size();
    // before[i]: width of the first i characters, so any piece is a difference.
    std::vector<double> before(std::size_t(size) + 1, 0.0);
    for (qsizetype i = 0; i < size; ++i)
        before[std::size_t(i + 1)] = before[std::size_t(i)] + surface.charWidth(text.at(i));
    const double hyphen = surface.charWidth(u'-');
    const auto width = [&before](qsizetype from, qsizetype to) { return before[std::size_t(to)] - before[std::size_t(from)]; };
    const auto fitsRounded = [](double w) { return roundHalfEven(w) < CellSize; };
    // The width of the line a break gives from `start`, or -1 when it gives none there.
    const auto lineWidth = [&](const LineEnd &end, qsizetype start) {
        if (end.next <= start || (!end.space && end.end <= start))
            return -1.0;
        return width(start, end.end) + (end.hyphen ? hyphen : 0.0);
    };
    // Does a break at or after `from` (by where the next line starts) give a
    // line from `start` that fits once rounded?
    const auto breakFitsFrom = [&](qsizetype start, qsizetype from) {
        for (const LineEnd &end : square.ends()) {
            const double w = end.next > from ? lineWidth(end, start) : -1.0;
            if (w >= 0 && fitsRounded(w))
                return true;
        }
        return false;
    };
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    const auto graphemeAfter = [&](qsizetype at) {
        graphemes.setPosition(at);
        const qsizetype next = graphemes.toNextBoundary();
        return next < 0 ? size : next;
    };

    if (lines.size() > size)
        fuzzFail("%lld lines for %lld characters", qlonglong(lines.size()), qlonglong(size));
    qsizetype start = 0;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        if (start >= size)
            fuzzFail("line %lld comes after the whole text was used", qlonglong(n));
        // A line opens the direction controls in effect where it starts.
        const QString opened = square.openDirections(start);
        if (!lines.at(n).startsWith(opened))
            fuzzFail("line %lld does not open the directions in effect", qlonglong(n));
        QStringView line = QStringView(lines.at(n)).mid(opened.size());
        const bool restFits = fitsRounded(width(start, size));
        // A break whose line this is.
        const LineEnd *broken = nullptr;
        for (const LineEnd &end : square.ends()) {
            if (lineWidth(end, start) < 0 || end.end - start + (end.hyphen ? 1 : 0) != line.size())
                continue;
            if (QStringView(text).mid(start, end.end - start) != line.left(end.end - start)
                || (end.hyphen && line.back() != u'-'))
                continue;
            // The next line must start at this break, or the text end there.
            if (n + 1 == lines.size()) {
                if (end.next == size)
                    broken = &end;
                continue;
            }
            const QString nextOpened = square.openDirections(end.next);
            QStringView following = QStringView(lines.at(n + 1)).mid(nextOpened.size());
            if (following.endsWith(u'-'))
                following.chop(1); // perhaps drawn at a soft hyphen
            if (lines.at(n + 1).startsWith(nextOpened) && QStringView(text).mid(end.next).startsWith(following))
                broken = &end;
        }
        if (broken && fitsRounded(lineWidth(*broken, start))) {
            if (restFits)
                fuzzFail("line %lld breaks though the rest fits", qlonglong(n));
            if (breakFitsFrom(start, broken->next))
                fuzzFail("line %lld breaks before a later break that fits", qlonglong(n));
            start = broken->next;
            continue;
        }
        if (QStringView(text).mid(start, line.size()) != line)
            fuzzFail("line %lld is not the text at %lld", qlonglong(n), qlonglong(start));
        const qsizetype end = start + line.size();
        if (end == size && restFits) {
            start = end;
            continue;
        }
        // Cut inside a word: only when no break fits, as much as fits exactly,
        // a letter kept with its marks.
        if (line.isEmpty())
            fuzzFail("line %lld is empty but drops no space", qlonglong(n));
        if (restFits)
            fuzzFail("line %lld is cut though the rest fits", qlonglong(n));
        if (breakFitsFrom(start, start))
            fuzzFail("line %lld is cut inside a word though a break fits", qlonglong(n));
        if (width(start, end) >= CellSize && end != graphemeAfter(start) && line.size() != 1)
            fuzzFail("line %lld measures %g", qlonglong(n), width(start, end));
        if (end < size && width(start, graphemeAfter(end)) < CellSize)
            fuzzFail("line %lld is cut shorter than fits", qlonglong(n));
        start = end;
    }
    if (start != size)
        fuzzFail("the lines end at %lld of %lld characters", qlonglong(start), qlonglong(size));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const double scale = double(1 + data[0] % 32) / 8.0; // 1/8 to 4
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    FuzzSurface surface(scale);
    const QStringList lines = SquareLines(text, surface);
    checkLines(text, lines, surface);
    return 0;
}
