#pragma once
// Fonts on the drawing surfaces. Faces are named as the sheet asks for them
// ("MS Sans Serif"); where that face is not installed, Liberation Sans (with
// Arial's widths) stands in, else the platform's sans-serif face.

#include <QFont>
#include <QString>

inline constexpr auto SheetFontName = "MS Sans Serif";

struct SurfaceFont
{
    QString name = QString::fromLatin1(SheetFontName);
    double size = 8; // points, whole or half
    bool bold = false;
    bool operator==(const SurfaceFont &) const = default;
};

// The installed family that stands for `name`.
QString resolveFontFamily(const QString &name);

// A font measured in twips: its pixel size is the point size times 20, with
// hinting off, so a text measures the same on every device and a square
// breaks into the same lines on paper as on screen.
// `family` is the installed family standing for font.name (resolveFontFamily);
// emoji come from the outline face Symbola when it is installed.
QFont twipsFont(const SurfaceFont &font, const QString &family);
