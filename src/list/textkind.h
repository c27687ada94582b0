#pragma once
// What a file's bytes are, as far as being a list goes, from libmagic (what
// file(1) uses): one verdict for every way a file comes in. Its description
// decides, not its MIME type or character set: a file it names as a kind of
// data (encrypted, compressed, an archive, a picture, a program) is no list
// even when every byte is ASCII, such as an "openssl enc" file armoured in
// base64; a file it calls text of any sort (HTML, C source, ...) may be one.
// UTF-16 without a byte-order mark, which libmagic calls "data", is told
// here by its pattern of NUL bytes.

#include <QByteArrayView>
#include <QString>
#include <QStringConverter>
#include <optional>

// libmagic's description of `start`, the beginning of a file (or all of
// it), when that names something other than text; nothing when it is text.
// The magic database is loaded on first use, on whichever thread asks.
std::optional<QString> describedAsNotText(QByteArrayView start);

// The byte order of UTF-16 text without a byte-order mark: every other
// byte NUL in one order, none in the other, as Latin text has. Never for
// bytes behind a UTF-8 byte-order mark.
std::optional<QStringConverter::Encoding> unmarkedUtf16(QByteArrayView start);

// Loads the magic database and runs it once on a thread of its own: its
// first use touches all of it (a tenth of a second on a cold machine), which
// is then done by the time a list is read.
void prepareTextKinds();
