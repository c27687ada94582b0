#include "list/textkind.h"

#include <QByteArray>

#include <magic.h>
#include <algorithm>
#include <future>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

// libmagic looks this far into a file: kinds of data show at their start,
// and its text checks cost time in proportion (about 50 ms for 256 KiB);
// NUL bytes further on are found by the caller's own scan.
constexpr qsizetype LookedAt = 16 * 1024;

// Words of descriptions of data that can be all ASCII yet are no list.
constexpr QLatin1StringView DataWords[] = {
    "encrypted"_L1, "enc'd"_L1, "PGP"_L1, "GPG"_L1, "compressed"_L1, "archive"_L1, "image"_L1, "executable"_L1,
};

class Magic
{
public:
    std::optional<QString> describe(QByteArrayView bytes)
    {
        const std::lock_guard guard(m_mutex);
        if (!m_loaded) {
            m_loaded = true;
            m_cookie = ::magic_open(MAGIC_NONE | MAGIC_NO_CHECK_COMPRESS);
            if (m_cookie && ::magic_load(m_cookie, nullptr) != 0) {
                ::magic_close(m_cookie);
                m_cookie = nullptr;
            }
        }
        if (!m_cookie)
            return std::nullopt;
        const char *text = ::magic_buffer(m_cookie, bytes.data(), std::size_t(bytes.size()));
        if (!text)
            return std::nullopt;
        return QString::fromUtf8(text);
    }
    ~Magic()
    {
        if (m_cookie)
            ::magic_close(m_cookie);
    }

private:
    std::mutex m_mutex;
    bool m_loaded = false;
    magic_t m_cookie = nullptr;
};

Magic &magic()
{
    static Magic instance;
    return instance;
}

bool isText(const QString &description)
{
    if (description == u"empty"_s || description.startsWith(u"very short file"_s))
        return true;
    if (std::any_of(std::begin(DataWords), std::end(DataWords),
                    [&](QLatin1StringView word) { return description.contains(word, Qt::CaseInsensitive); }))
        return false;
    return description.contains(u"text"_s, Qt::CaseInsensitive);
}

} // namespace

std::optional<QString> describedAsNotText(QByteArrayView start)
{
    const std::optional<QString> description = magic().describe(start.first(std::min(start.size(), LookedAt)));
    if (!description || isText(*description))
        return std::nullopt;
    return description;
}

std::optional<QStringConverter::Encoding> unmarkedUtf16(QByteArrayView start)
{
    // An odd count of bytes is no UTF-16; a few bytes tell nothing; a UTF-8
    // byte-order mark says what the rest is.
    if (start.startsWith("\xef\xbb\xbf"))
        return std::nullopt;
    const qsizetype units = std::min(start.size(), qsizetype(4096)) / 2;
    if (start.size() % 2 != 0 || units < 4)
        return std::nullopt;
    qsizetype nulFirst = 0, nulSecond = 0;
    for (qsizetype i = 0; i < units; ++i) {
        nulFirst += start[2 * i] == 0;
        nulSecond += start[2 * i + 1] == 0;
    }
    if (nulFirst == 0 && nulSecond * 2 >= units)
        return QStringConverter::Utf16LE;
    if (nulSecond == 0 && nulFirst * 2 >= units)
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

void prepareTextKinds()
{
    magic(); // made before the thread, so that it outlives the wait for it at exit
    static const std::future<void> warming =
        std::async(std::launch::async, [] { magic().describe("a phrase of synergy\n"); });
}
