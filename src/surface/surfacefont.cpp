#include "surface/surfacefont.h"

#include <QFontDatabase>
#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

QString resolveFontFamily(const QString &name)
{
    // Only an installed face counts. QFontDatabase::hasFamily would first put
    // the name through fontconfig's substitution rules, which costs more than
    // a list of every installed family with many fonts installed.
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(name, Qt::CaseInsensitive))
        return name;
    static const QString standIn = u"Liberation Sans"_s; // metric-compatible with Arial
    if (installed.contains(standIn, Qt::CaseInsensitive))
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
