/*
 * Splits typed or pasted text into entries, one per line, keeping only characters that show.
 */
#include "list/enteredtext.h"

namespace {

bool breaksLine(char16_t c)
{
    // CR, LF, vertical tab, form feed, next line, line and paragraph separators.
    return c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f' || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool isControl(char16_t c)
{
    // C0 controls, DEL and the C1 range 0x80–0x9f. Line breaks and tab are tested before this, so
    // they are not simply dropped.
    return c < 0x20 || (c >= 0x7f && c < 0xa0);
}

} // namespace

QStringList entriesFromText(const QString &text)
{
    QStringList entries;
    QString line;
    // Empty lines are not kept, so "a\r\n\r\nb" gives ["a", "b"], although CR LF ends a line
    // twice.
    const auto endLine = [&] {
        if (!line.isEmpty())
            entries.append(line);
        line.clear();
    };
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (breaksLine(code))
            endLine();
        else if (code == u'\t')
            line += u' ';
        else if (!isControl(code))
            line += c;
    }
    // The last line counts even without a break after it.
    endLine();
    return entries;
}
