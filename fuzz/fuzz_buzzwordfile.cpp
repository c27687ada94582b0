// Any bytes as a buzzword file: what they decode to must survive saving and
// loading again unchanged, every line that is valid UTF-8 must be saved as
// the very bytes it was read from, and loading them into the list must keep
// every entry and put them in the list's own order.

#include "fuzzcheck.h"
#include "list/buzzwordfile.h"
#include "list/buzzwordlist.h"
#include "list/textkind.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

QString shown(const QString &text)
{
    // Escaped, so a mismatch report shows controls, marks and surrogates.
    QString out;
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return out;
}

void checkSorted(const BuzzwordList &list, const char *after)
{
    const QStringList &entries = list.entries();
    for (qsizetype i = 1; i < entries.size(); ++i) {
        if (list.lessThan(entries.at(i), entries.at(i - 1)))
            fuzzFail("%s: entry %lld \"%s\" is ordered before entry %lld \"%s\"", after, qlonglong(i),
                     qPrintable(shown(entries.at(i))), qlonglong(i - 1), qPrintable(shown(entries.at(i - 1))));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList entries = decodeBuzzwords(bytes);
    for (const QString &entry : entries) {
        if (entry.contains(u'\r') || entry.contains(u'\n'))
            fuzzFail("a decoded entry holds a line break: \"%s\"", qPrintable(shown(entry)));
    }

    // Outside UTF-16 files (with a byte-order mark, or told by their NUL
    // bytes), one entry a line; a valid UTF-8 line is kept byte for byte.
    if (!bytes.startsWith("\xff\xfe") && !bytes.startsWith("\xfe\xff") && !unmarkedUtf16(bytes)) {
        QByteArrayView rest(bytes);
        if (rest.startsWith("\xef\xbb\xbf"))
            rest = rest.sliced(3);
        qsizetype line = 0;
        while (!rest.isEmpty()) {
            qsizetype end = 0;
            while (end < rest.size() && rest.at(end) != '\r' && rest.at(end) != '\n')
                ++end;
            const QByteArrayView bytesOfLine = rest.first(end);
            if (line >= entries.size())
                fuzzFail("line %lld gave no entry", qlonglong(line));
            if (bytesOfLine.isValidUtf8() && entries.at(line).toUtf8() != bytesOfLine)
                fuzzFail("valid UTF-8 line %lld was not kept as it was: \"%s\"", qlonglong(line),
                         qPrintable(shown(entries.at(line))));
            ++line;
            if (end < rest.size() && rest.at(end) == '\r' && end + 1 < rest.size() && rest.at(end + 1) == '\n')
                ++end;
            rest = rest.sliced(std::min(end + 1, rest.size()));
        }
        if (line != entries.size())
            fuzzFail("%lld lines gave %lld entries", qlonglong(line), qlonglong(entries.size()));
    }

    // Saving writes UTF-8 with CR LF; reading that back must give the same entries.
    const QByteArray saved = encodeBuzzwords(entries);
    const QStringList reread = decodeBuzzwords(saved);
    if (reread != entries) {
        const qsizetype common = std::min(entries.size(), reread.size());
        qsizetype first = 0;
        while (first < common && entries.at(first) == reread.at(first))
            ++first;
        fuzzFail("saving and reading again changed the entries: %lld entries became %lld; first "
                 "difference at %lld: \"%s\" became \"%s\"",
                 qlonglong(entries.size()), qlonglong(reread.size()), qlonglong(first),
                 qPrintable(shown(entries.value(first))), qPrintable(shown(reread.value(first))));
    }

    // One list for all inputs: building a collator for each input would
    // spend most of the time in ICU's setup.
    static BuzzwordList list(QLocale::c());
    list.ReplaceAll(entries);
    if (list.ListCount() != entries.size())
        fuzzFail("loading %lld entries gave a list of %d", qlonglong(entries.size()), list.ListCount());
    checkSorted(list, "after loading");
    // Same entries, only reordered.
    QStringList expected = entries;
    QStringList got = list.entries();
    std::sort(expected.begin(), expected.end());
    std::sort(got.begin(), got.end());
    if (got != expected)
        fuzzFail("loading changed the entries, not only their order");

    // Adding one more keeps the order too; the entry is one already there,
    // the case where "after any entries that order the same" matters.
    if (!entries.isEmpty()) {
        list.AddItem(entries.last());
        if (list.ListCount() != entries.size() + 1)
            fuzzFail("adding an entry did not grow the list by one");
        checkSorted(list, "after adding");
    }
    return 0;
}
