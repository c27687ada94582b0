/*
 * Tidies a typed name in one pass over its characters, and numbers a name already in use.
 */
#include "game/playername.h"

std::optional<QString> TidyPlayerName(const QString &typed)
{
    QString tidy;
    tidy.reserve(typed.size());
    bool pendingSpace = false;
    for (const QChar c : typed) {
        if (c.isSpace()) {
            // A space is kept only once something precedes it, and written only before the next
            // kept character: "  Dana   Lee " becomes "Dana Lee".
            pendingSpace = !tidy.isEmpty();
            continue;
        }
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Other_Format)
            continue;
        if (pendingSpace)
            tidy.append(QLatin1Char(' '));
        pendingSpace = false;
        tidy.append(c);
    }
    if (tidy.size() > PlayerNameLimit) {
        qsizetype cut = PlayerNameLimit;
        // A low surrogate just past the cut means the last kept character is a high surrogate, so
        // it goes too.
        if (tidy.at(cut).isLowSurrogate())
            --cut;
        tidy.truncate(cut);
        // Trimming again drops a space the cut left at the end.
        tidy = tidy.trimmed();
    }
    if (tidy.isEmpty())
        return std::nullopt;
    return tidy;
}

QString DistinctPlayerName(const QString &name, const QStringList &taken)
{
    if (!taken.contains(name))
        return name;
    // Tries 2, 3 and on until a name is free.
    for (int n = 2;; ++n) {
        const QString numbered = QStringLiteral("%1 (%2)").arg(name).arg(n);
        if (!taken.contains(numbered))
            return numbered;
    }
}
