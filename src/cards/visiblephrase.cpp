#include "cards/visiblephrase.h"

#include <QList>

namespace {

// Characters that put no ink on the page by themselves. Marks are counted
// here too: a text of marks alone has nothing for them to mark.
bool inkless(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        // The Hangul fillers are letters that are drawn as nothing.
        return QChar::isSpace(c) || c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0;
    }
}

// Dropped from the key: drawn as nothing and changing nothing around them.
bool dropped(char32_t c)
{
    if (c == 0x200C || c == 0x200D) // non-joiner and joiner change how neighbours are drawn
        return false;
    const QChar::Category category = QChar::category(c);
    return category == QChar::Other_Format || (category == QChar::Other_Control && !QChar::isSpace(c));
}

// Is the text already its own key? Printable ASCII with single spaces inside.
bool isOwnKey(const QString &text)
{
    if (text.isEmpty())
        return true;
    if (text.front() == u' ' || text.back() == u' ')
        return false;
    char16_t last = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u > 0x7E || (u == u' ' && last == u' '))
            return false;
        last = u;
    }
    return true;
}

} // namespace

bool ShowsOnCard(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if (u > 0x20 && u < 0x7F)
            return true; // most texts end here
        char32_t c = u;
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            c = QChar::surrogateToUcs4(u, text.at(++i).unicode());
        if (!inkless(c))
            return true;
    }
    return false;
}

QString DrawnKey(const QString &text)
{
    if (isOwnKey(text))
        return text;
    QString key;
    key.reserve(text.size());
    bool spaceBefore = false;
    const QList<uint> codePoints = text.toUcs4();
    for (const uint c : codePoints) {
        if (dropped(c))
            continue;
        if (QChar::isSpace(c)) {
            spaceBefore = !key.isEmpty();
            continue;
        }
        if (spaceBefore)
            key.append(u' ');
        spaceBefore = false;
        if (QChar::requiresSurrogates(c)) {
            key.append(QChar(QChar::highSurrogate(c)));
            key.append(QChar(QChar::lowSurrogate(c)));
        } else {
            key.append(QChar(char16_t(c)));
        }
    }
    return key.normalized(QString::NormalizationForm_C);
}
