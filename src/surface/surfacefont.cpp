#include "surface/surfacefont.h"

#include <QFontDatabase>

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
    result.setStyleHint(QFont::SansSerif);
    result.setPixelSize(font.size * 20);
    result.setBold(font.bold);
    result.setHintingPreference(QFont::PreferNoHinting);
    result.setKerning(false);
    return result;
}
