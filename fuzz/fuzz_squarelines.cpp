// Any text broken into a square's lines, measured on a simple surface whose
// widths come from the characters themselves. The first input byte scales
// every width, the rest is the text in UTF-8.
//
// The lines must give back the text (with the one space dropped at each break
// at a space), and each line must be as SquareLines promises: the whole rest
// of the text, or a line that stops at a space, measures under the square
// once rounded half to even; a line cut inside a word measures under the
// square exactly, unless it is a single character too wide for any line.
// Breaks are greedy: the whole rest when it fits, else the last space that
// fits, else the longest beginning that fits.

#include "cards/squaretext.h"
#include "fuzzcheck.h"
#include "cards/drawsurface.h"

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
    void EndDoc() override {}

private:
    double m_scale;
};

// Checks `lines` against `text`, walking both from the start.
void checkLines(const QString &text, const QStringList &lines, const FuzzSurface &surface)
{
    const qsizetype size = text.size();
    // before[i]: width of the first i characters, so any piece is a difference.
    std::vector<double> before(std::size_t(size) + 1, 0.0);
    for (qsizetype i = 0; i < size; ++i)
        before[std::size_t(i + 1)] = before[std::size_t(i)] + surface.charWidth(text.at(i));
    const auto width = [&before](qsizetype from, qsizetype to) { return before[std::size_t(to)] - before[std::size_t(from)]; };
    const auto fitsRounded = [](double w) { return roundHalfEven(w) < CellSize; };
    // Does some space at or after `from`, within the rest starting at `start`,
    // leave a piece that fits once rounded? Widths only grow, so the search
    // ends at the first piece too wide.
    const auto spaceFitsFrom = [&](qsizetype start, qsizetype from) {
        for (qsizetype k = from; k < size && fitsRounded(width(start, k)); ++k) {
            if (text.at(k) == u' ')
                return true;
        }
        return false;
    };

    if (lines.size() > size)
        fuzzFail("%lld lines for %lld characters", qlonglong(lines.size()), qlonglong(size));
    qsizetype start = 0;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString &line = lines.at(n);
        const qsizetype end = start + line.size();
        if (start >= size)
            fuzzFail("line %lld comes after the whole text was used", qlonglong(n));
        if (QStringView(text).mid(start, line.size()) != line)
            fuzzFail("line %lld is not the text at %lld", qlonglong(n), qlonglong(start));
        const bool restFits = fitsRounded(width(start, size));

        if (end == size) {
            // The whole rest: it fits once rounded, or no space fits and it
            // is the longest cut (narrower than the square exactly, or one
            // character too wide for any line).
            if (!restFits) {
                if (spaceFitsFrom(start, start))
                    fuzzFail("last line %lld is cut inside a word though a space fits", qlonglong(n));
                if (width(start, end) >= CellSize && line.size() != 1)
                    fuzzFail("last line %lld measures %g", qlonglong(n), width(start, end));
            }
            start = end;
        } else if (text.at(end) == u' ' && fitsRounded(width(start, end))) {
            // Broken at a space (a cut inside a word never stops before a space that fits).
            if (restFits)
                fuzzFail("line %lld breaks at a space though the rest fits", qlonglong(n));
            if (spaceFitsFrom(start, end + 1))
                fuzzFail("line %lld breaks at a space before a later one that fits", qlonglong(n));
            start = end + 1;
        } else {
            // Cut inside a word: only when no space fits, as much as fits exactly.
            if (line.isEmpty())
                fuzzFail("line %lld is empty but drops no space", qlonglong(n));
            if (restFits)
                fuzzFail("line %lld is cut though the rest fits", qlonglong(n));
            if (spaceFitsFrom(start, start))
                fuzzFail("line %lld is cut inside a word though a space fits", qlonglong(n));
            if (width(start, end) >= CellSize && line.size() != 1)
                fuzzFail("line %lld measures %g", qlonglong(n), width(start, end));
            // Longest cut: one more character would not fit.
            if (width(start, end + 1) < CellSize)
                fuzzFail("line %lld is cut shorter than fits", qlonglong(n));
            start = end;
        }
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
