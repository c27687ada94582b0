#pragma once
// Square text: breaking one square's text into centred lines narrower than
// the square, at its spaces and wherever else its languages allow a line to
// end (after a hyphen or slash, between ideographs, between Thai words, at a
// soft hyphen or zero-width space), never inside a word when a break fits.

#include <QList>
#include <QString>
#include <QStringList>

class DrawSurface;

inline constexpr int CellSize = 1000; // twips, side of one square
inline constexpr double LineSpacing = 1.1;

// 1-based position of the last occurrence of `find` in `text` starting at or
// before `limit`; 0 when there is none or `limit` is below 1.
int LastInStr(const QString &text, const QString &find, int limit);

// Where a line of a square's text may end: the line holds the text from its
// start up to `end`, followed by "-" when `hyphen`, and the next line starts
// at `next`. At an ASCII space the one space is dropped and the empty line
// before a leading space counts; at other breaks spaces of other kinds and
// zero-width spaces just before the break are dropped, a hyphen or slash
// stays, and a soft hyphen is drawn as "-".
struct LineEnd
{
    qsizetype end = 0;
    qsizetype next = 0;
    bool space = false;  // at an ASCII space
    bool hyphen = false; // at a soft hyphen
};

// A square's text with the places its lines may end, found once for every
// font size it is tried at: every ASCII space, and the line-break
// opportunities of the Unicode line-breaking rules (no break at a no-break
// space or word joiner).
class SquareText
{
public:
    explicit SquareText(const QString &text);

    const QString &text() const { return m_text; }
    // In order, the text's own end not among them.
    const QList<LineEnd> &ends() const { return m_ends; }
    // WidthsGrowWithLength of the text.
    bool widthsGrow() const { return m_widthsGrow; }
    // The direction embeddings, overrides and isolates opened before `position`
    // and still in effect there, in the order they were opened: a line
    // starting there opens them again, since each line is drawn on its own.
    QString openDirections(qsizetype position) const;
    // Where the text may be cut inside a word: at or before `position`, at the
    // start of a character as the reader sees it (a surrogate pair, a letter
    // and its marks stay together), but at least one such character after `from`.
    qsizetype cutBefore(qsizetype from, qsizetype position) const;

private:
    QString m_text;
    QList<LineEnd> m_ends;
    bool m_widthsGrow = true;
    bool m_ascii = true;
    bool m_steersDirection = false;
};

// The lines of one square, in the surface's current font; with `maxLines` of
// 0 or more, breaking stops after that many lines. When `cutWord` is given it
// tells whether a line had to be cut inside a word too wide for the square.
QStringList SquareLines(const QString &text, DrawSurface &surface, qsizetype maxLines = -1,
                        bool *cutWord = nullptr);

// Does every piece of `text` measure at least as wide as any shorter piece
// within it, whatever the font, as the characters of alphabets written left
// to right each add a width of their own? Joined scripts (a letter's shape
// depends on the next), right-to-left runs, combining marks, format
// characters and characters outside the basic plane (emoji, whose sequences
// join) say no: there a beginning cut inside a word may measure wider than a
// longer one.
bool WidthsGrowWithLength(QStringView text);

// A beginning of a line's rest known to reach the square: `length`
// characters of the text from `start` measure at least 999.5 twips.
struct SquareReach
{
    qsizetype start = 0;
    qsizetype length = 0;
};

// SquareLines with the width of each line as the breaking measured it; a
// width is -1 where the breaking did not measure that line (a line cut inside
// a word, the empty line before a leading space). `widthPerChar`, when above
// 0, is a guess at the characters' typical width in the current font, to
// start the search for each line's end near it, kept for every line (without
// it, each measurement refines a first guess); it never changes the lines.
//
// `reachedSmaller` is what breaking the same text in a smaller font found
// reaching the square. Where widths grow with length and with the font size,
// a beginning that reaches the square in a smaller font reaches it in this
// one too, so it is not measured again; the lines are the same as without it.
struct SquareBreak
{
    QStringList lines;
    QList<double> widths;
    bool cutWord = false; // a line was cut inside a word too wide for the square
    // For each line start where the breaking knew of one, the shortest
    // beginning found reaching the square (met or passed on).
    QList<SquareReach> reached;
};
SquareBreak BreakSquareLines(const SquareText &text, DrawSurface &surface, qsizetype maxLines = -1,
                             double widthPerChar = 0, const QList<SquareReach> &reachedSmaller = {});
SquareBreak BreakSquareLines(const QString &text, DrawSurface &surface, qsizetype maxLines = -1,
                             double widthPerChar = 0, const QList<SquareReach> &reachedSmaller = {});

// Height of the block of lines: each line adds 1.1 line heights, rounded after each line.
qint64 SquareBlockHeight(const QStringList &lines, DrawSurface &surface);

// A square's text laid out in the current font, ready to print in any square.
struct SquareLayout
{
    QStringList lines;
    QList<qint64> roundedWidths; // of each line
    QList<double> lineHeights;   // of each line
    qint64 blockHeight = 0;
    double points = 8; // the font size the lines were broken in
};
// Prints the lines in the layout's font size; the surface's font is as it was afterwards.
void PrintSquareLayout(const SquareLayout &layout, double left, double top, DrawSurface &surface);

// Rounds to the nearest whole number, a half going to the even neighbour.
qint64 roundHalfEven(double value);
