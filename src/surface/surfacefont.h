#pragma once
// Fonts on the drawing surfaces. Where the face a sheet names is not
// installed, Liberation Sans (with Arial's widths) stands in, else the
// platform's sans-serif face.

#include "cards/drawsurface.h"

#include <QFont>
#include <QString>

// The installed family that stands for `name`.
QString resolveFontFamily(const QString &name);

// A font measured in twips: its pixel size is the point size times 20, with
// hinting off, so a text measures the same on every device and a square
// breaks into the same lines on paper as on screen.
// `family` is the installed family standing for font.name (resolveFontFamily);
// emoji come from the outline face Symbola when it is installed.
QFont twipsFont(const SurfaceFont &font, const QString &family);
