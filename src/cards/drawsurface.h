#pragma once
// What the sheet drawing sees of a printer page or the preview window. All
// lengths are twips (1440 to the inch) from the top-left corner of the
// drawable area, x to the right and y downwards.

#include "cards/outputproblem.h"

#include <QString>
#include <stdexcept>

// The font a text is drawn in, as the sheet names it. Faces are named as the
// sheet asks for them ("MS Sans Serif"); each surface finds the installed face
// that stands for the name.
inline constexpr auto SheetFontName = "MS Sans Serif";

struct SurfaceFont
{
    QString name = QString::fromLatin1(SheetFontName);
    double size = 8; // points, whole or half
    bool bold = false;

    bool operator==(const SurfaceFont &) const = default;
};

// The six card tiles: the column letters B, I, N, G, O and the FREE square.
enum class Picture { B, I, N, G, O, Free };
constexpr Picture imgBINGO(int column) { return Picture(column); }
inline constexpr Picture imgFree = Picture::Free;

// A drawing operation the surface could not carry out, and why.
class SurfaceError : public std::runtime_error
{
public:
    explicit SurfaceError(const OutputProblem &problem)
        : std::runtime_error(problem.kindName()), m_problem(problem) {}
    const OutputProblem &problem() const { return m_problem; }

private:
    OutputProblem m_problem;
};

class DrawSurface
{
public:
    virtual ~DrawSurface() = default;

    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;
    // Width of the text in the current font; the height of one line is the
    // font's line height, whatever the text (the empty text included).
    virtual double TextWidth(const QString &text) = 0;
    virtual double TextHeight(const QString &text) = 0;

    virtual SurfaceFont Font() const = 0;
    virtual void SetFontName(const QString &name) = 0;
    // Whole or half points.
    virtual void SetFontSize(double points) = 0;
    virtual void SetFontBold(bool bold) = 0;

    // Top-left corner of the next printed text.
    virtual void SetCurrentX(double x) = 0;
    virtual void SetCurrentY(double y) = 0;
    virtual void Print(const QString &text) = 0;

    // 1: lines one device pixel wide; 0: solid.
    virtual void SetDrawWidth(int width) = 0;
    virtual void SetDrawStyle(int style) = 0;
    // Box form: the unfilled outline of the rectangle with these corners.
    virtual void Line(double x1, double y1, double x2, double y2, int colour) = 0;
    // The whole picture scaled to fill the rectangle.
    virtual void PaintPicture(Picture picture, double x, double y, double width, double height) = 0;
};

// A page on a printer: one document per page, begun by its first drawing.
class PrinterPage : public virtual DrawSurface
{
public:
    // The sheet is drawn: ends the page's document, sending a printer's page.
    virtual void EndDoc() = 0;
    // Cancels an unfinished job, so nothing half drawn is sent.
    virtual void Abort() = 0;
    // Draws everything `factor` times its size (0 < factor <= 1) from the
    // drawable area's top-left corner; ScaleWidth and ScaleHeight grow by
    // 1 / factor, so a sheet laid out on them fits the paper.
    virtual void SetDrawingScale(double factor) = 0;
};
