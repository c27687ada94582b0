/*
 * Keeps file-name bytes intact through text, and opens paths by descriptor. argumentText() decodes
 * valid UTF-8 and turns every other byte into one lone surrogate. fromArgument() walks that text,
 * encodes the ordinary runs with QFile::encodeName and puts each surrogate back as its byte.
 * readable() and shown() write those bytes as \xHH. OpenedPath owns one O_PATH descriptor and
 * names it as a /proc/self/fd path.
 */
#include "files/bytefilename.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// A byte below 0x80 is always a valid sequence on its own, so only bytes 0x80..0xFF are kept,
// giving U+DC80..U+DCFF.
constexpr char16_t KeptByteBase = 0xDC00; // a kept byte b >= 0x80 is U+DC00 + b

// The length of the valid UTF-8 sequence at `at`, or 0 when the byte there
// starts none (a stray continuation byte, an overlong form, a surrogate, a cut sequence).
qsizetype validSequence(const QByteArray &bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes.at(i)); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    // The narrower bounds follow the UTF-8 standard. After E0 and F0 they reject overlong forms,
    // after ED they reject surrogates, and after F4 they reject code points above U+10FFFF.
    unsigned char low = 0x80, high = 0xBF; // the second byte's range
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // A lead byte whose sequence would run past the end counts as a stray byte. For example, "caf"
    // ending in the single byte 0xE9 fails here, and 0xE9 is kept.
    if (at + length > bytes.size())
        return 0;
    if (byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    }
    return length;
}

// The text of `bytes`, each byte outside valid UTF-8 given by `keep`.
template<typename Keep>
QString decoded(const QByteArray &bytes, Keep keep)
{
    QString text;
    for (qsizetype at = 0; at < bytes.size();) {
        // Each valid sequence is decoded on its own, so one bad byte never swallows its
        // neighbours.
        if (const qsizetype length = validSequence(bytes, at)) {
            text += QString::fromUtf8(bytes.constData() + at, length);
            at += length;
        } else {
            keep(text, static_cast<unsigned char>(bytes.at(at)));
            ++at;
        }
    }
    return text;
}

QString escaped(unsigned char byte)
{
    // Two uppercase hex digits, zero-padded: 0xE9 gives \xE9.
    return u"\\x"_s + QString::number(byte, 16).toUpper().rightJustified(2, u'0');
}

bool isKeptByte(QChar c)
{
    return c.unicode() >= KeptByteBase + 0x80 && c.unicode() <= KeptByteBase + 0xFF;
}

} // namespace

QString ByteFileName::argumentText(const QByteArray &bytes)
{
    return decoded(bytes, [](QString &text, unsigned char byte) { text += QChar(char16_t(KeptByteBase + byte)); });
}

ByteFileName ByteFileName::fromArgument(const QString &argumentText)
{
    QByteArray bytes;
    qsizetype from = 0;
    // The loop runs one past the end so that the last run of ordinary text is encoded at i ==
    // size. For example, "caf" followed by U+DCE9 encodes "caf" and then appends the byte 0xE9.
    for (qsizetype i = 0; i <= argumentText.size(); ++i) {
        if (i < argumentText.size() && !isKeptByte(argumentText.at(i)))
            continue;
        bytes += QFile::encodeName(argumentText.mid(from, i - from));
        if (i < argumentText.size())
            bytes += char(argumentText.at(i).unicode() - KeptByteBase);
        from = i + 1;
    }
    return ByteFileName(bytes);
}

QString ByteFileName::readable(const QString &argumentText)
{
    QString text;
    for (const QChar c : argumentText)
        text += isKeptByte(c) ? escaped(static_cast<unsigned char>(c.unicode() - KeptByteBase)) : QString(c);
    return text;
}

bool ByteFileName::isText() const
{
    // False when the bytes do not survive a decode and re-encode through QFile's name conversion.
    return QFile::encodeName(text()) == m_bytes;
}

QString ByteFileName::text() const
{
    return QFile::decodeName(m_bytes);
}

QString ByteFileName::shown() const
{
    return decoded(m_bytes, [](QString &text, unsigned char byte) { text += escaped(byte); });
}

QByteArray ByteFileName::folder() const
{
    // "/a/b" gives "/a", "/x" gives "/", and "x" gives ".". leaf() takes what follows the last
    // slash, or the whole name when there is none.
    const qsizetype slash = m_bytes.lastIndexOf('/');
    if (slash < 0)
        return ".";
    return slash == 0 ? QByteArray("/") : m_bytes.left(slash);
}

QByteArray ByteFileName::leaf() const
{
    return m_bytes.mid(m_bytes.lastIndexOf('/') + 1);
}

OpenedPath::OpenedPath(const QByteArray &name, int flags)
    : m_descriptor(::open(name.constData(), O_PATH | O_CLOEXEC | flags))
{
    // errno is read at once, before any other call can change it.
    if (m_descriptor < 0)
        m_error = errno;
}

OpenedPath::~OpenedPath()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

// The moved-from object is left with -1, so its destructor closes nothing.
OpenedPath::OpenedPath(OpenedPath &&other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1)), m_error(other.m_error)
{
}

OpenedPath &OpenedPath::operator=(OpenedPath &&other) noexcept
{
    if (this != &other) {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        m_descriptor = std::exchange(other.m_descriptor, -1);
        m_error = other.m_error;
    }
    return *this;
}

QString OpenedPath::path() const
{
    return isOpen() ? u"/proc/self/fd/%1"_s.arg(m_descriptor) : QString();
}
