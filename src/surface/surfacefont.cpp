#include "surface/surfacefont.h"

#include <QFontDatabase>
#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

QString resolveFontFamily(const QString &name)
{
    if (QFontDatabase::hasFamily(name))
        return name;
    static const QString standIn = u"Liberation Sans"_s; // metric-compatible with Arial
    if (QFontDatabase::hasFamily(standIn))
        return standIn;
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QFont twipsFont(const SurfaceFont &font, const QString &family)
{
    QFont result(family);
    // Characters the face lacks come from the system's fallback faces, the
    // outline emoji face first: a colour emoji face is bitmaps, which Qt's
    // printing turns into black bars.
    result.setFamilies(QStringList{family, QStringLiteral("Symbola")});
    result.setStyleHint(QFont::SansSerif);
    result.setPixelSize(int(std::lround(font.size * 20)));
    result.setBold(font.bold);
    result.setHintingPreference(QFont::PreferNoHinting);
    result.setKerning(false);
    return result;
}
