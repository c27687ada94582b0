// The list file: what each kind of file loads as, what saving writes, and
// that a failed save never damages the file that was there.
#include "list/buzzwordfile.h"
#include "list/buzzwordlist.h"
#include "waitedsave.h"
#include "support/filebytes.h"

#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Root ignores permission bits, so the tests that depend on a denied read or write skip when the
// effective user id is 0.
bool runningAsRoot()
{
    return ::geteuid() == 0;
}

} // namespace

// Tests of decodeBuzzwords, encodeBuzzwords, readBuzzwordFile and writeBuzzwordFile. Each disk
// test works in its own QTemporaryDir, which is removed when the test ends.
class tst_BuzzwordFile : public QObject
{
    Q_OBJECT
private slots:
    void decode_data();
    void decode();
    void encodeWritesCrLfUtf8();
    void roundTripThroughDisk();
    void mixedEncodingKeepsValidLinesByteExact();
    void utf16FileIsSavedAsUtf8_data();
    void utf16FileIsSavedAsUtf8();
    void loadSortsAndKeepsRepeats();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void onlyRegularFilesAreWritten();
    void textOfAnySortIsAList_data();
    void textOfAnySortIsAList();
    void missingFileIsNoFailure();
    void unreadableFileIsReported();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void emptyListWritesEmptyFile();
};

void tst_BuzzwordFile::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("entries");
    // Each row pairs raw file bytes with the entries decodeBuzzwords returns, in file order; no
    // sorting happens at this level.
    QTest::newRow("0 bytes") << QByteArray() << QStringList{};
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{u"a"_s, u"b"_s};
    // A last line without a break still counts, and a final break adds no empty entry.
    QTest::newRow("no last break") << QByteArray("a\r\nb") << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("LF only") << QByteArray("a\nb\n") << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("CR only") << QByteArray("a\rb\r") << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("mixed") << QByteArray("a\r\nb\nc\rd") << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s};
    // Only CR followed by LF is merged into one break. LF then CR is two breaks, with an empty
    // line between them.
    QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << QStringList{u"a"_s, u""_s, u"b"_s};
    // Blank lines are kept as empty entries, including blank lines at the very start.
    QTest::newRow("empty lines") << QByteArray("\r\n\r\nx\r\n") << QStringList{u""_s, u""_s, u"x"_s};
    QTest::newRow("spaces kept") << QByteArray(" lead\r\ntrail \r\n") << QStringList{u" lead"_s, u"trail "_s};
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9\r\n\xe2\x82\xac") << QStringList{u"café"_s, u"€"_s};
    // The UTF-8 byte-order mark is dropped only at the start of the file; a later one is kept.
    QTest::newRow("UTF-8 byte-order mark dropped") << QByteArray("\xef\xbb\xbfsynergy\r\n") << QStringList{u"synergy"_s};
    // Bytes that are not valid UTF-8 are read as Windows-1252. Here 0x80 becomes the euro sign and
    // 0x93/0x94 become curly quotes.
    QTest::newRow("Windows-1252") << QByteArray("caf\xe9\r\n\x80 5\r\n\x93quoted\x94")
                                  << QStringList{u"café"_s, u"€ 5"_s, u"\u201cquoted\u201d"_s};
    // The explicit length keeps QByteArray from stopping at the NUL byte, and the NUL stays inside
    // the entry.
    QTest::newRow("NUL bytes") << QByteArray("a\0b\r\n", 5) << QStringList{QString(u"a\0b"_s)};
    // Bytes outside both encodings still load. The undefined Windows-1252 byte 0x81 comes back as
    // U+0081, and 0x01 comes back as U+0001.
    QTest::newRow("binary") << QByteArray("\xfd\xfe\x01\r\n\x81", 6)
                            << QStringList{u"ýþ\u0001"_s, u"\u0081"_s};
    // One stray byte garbles nothing but its own line.
    QTest::newRow("UTF-8 with one Windows-1252 line")
        << QByteArray("caf\xc3\xa9\r\nna\xefve\r\n\xe2\x82\xac\r\n")
        << QStringList{u"café"_s, u"naïve"_s, u"€"_s};
    // The mark is dropped even though the line after it is not UTF-8. The encoding is chosen line
    // by line: the first line is read as Windows-1252, the second as UTF-8.
    QTest::newRow("byte-order mark before a Windows-1252 line")
        << QByteArray("\xef\xbb\xbf\x93quoted\x94\r\n\xc3\xa9") << QStringList{u"\u201cquoted\u201d"_s, u"é"_s};
    // The literal is split so that "b" is not read as part of the \xbf hex escape. A mark after
    // the first line stays in the entry as U+FEFF.
    QTest::newRow("byte-order mark in a later line kept")
        << QByteArray("a\r\n\xef\xbb\xbf" "b") << QStringList{u"a"_s, u"\ufeffb"_s};
    // FF FE marks little-endian UTF-16. The whole file is decoded as UTF-16 and then split on
    // breaks as usual. The explicit length keeps the NUL bytes.
    QTest::newRow("UTF-16, little end first")
        << QByteArray("\xff\xfeS\0y\0n\0\r\0\n\0\xac\x20\r\0\n\0", 18) << QStringList{u"Syn"_s, u"€"_s};
    // FE FF marks big-endian UTF-16. The last line has no break and still counts.
    QTest::newRow("UTF-16, big end first")
        << QByteArray("\xfe\xff\0S\0y\0n\0\r\0\n\x20\xac", 14) << QStringList{u"Syn"_s, u"€"_s};
    // D83D DE00 is a valid pair and decodes to U+1F600. D800 before the CR is a lone half and
    // becomes U+FFFD. On the second line, the lone DC00 and the odd trailing byte 'x' each become
    // U+FFFD, giving 13 bytes in total.
    QTest::newRow("UTF-16, pair and lone halves")
        << QByteArray("\xff\xfe\x3d\xd8\x00\xde\0\xd8\r\0\x00\xdcx", 13)
        << QStringList{u"\U0001F600\uFFFD"_s, u"\uFFFD\uFFFD"_s};
    // A leading UTF-8 mark wins over a NUL at every other byte. The text is not taken as UTF-16,
    // and the NULs stay in the entry.
    QTest::newRow("UTF-8 byte-order mark before NULs every other byte")
        << QByteArray("\xef\xbb\xbf" "a\0b\0c\0d\0\r\n", 13) << QStringList{QString(u"a\0b\0c\0d\0"_s)};
    // A file holding only a UTF-16 mark loads as no entries, like an empty file.
    QTest::newRow("UTF-16 byte-order mark only") << QByteArray("\xff\xfe") << QStringList{};
}

void tst_BuzzwordFile::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, entries);
    QCOMPARE(decodeBuzzwords(bytes), entries);
}

void tst_BuzzwordFile::encodeWritesCrLfUtf8()
{
    // An empty list encodes to zero bytes.
    QCOMPARE(encodeBuzzwords({}), QByteArray());
    // Each entry is written as UTF-8 followed by CR LF, the last one included, and spaces are
    // kept.
    QCOMPARE(encodeBuzzwords({u""_s, u" a "_s, u"café"_s}), QByteArray("\r\n a \r\ncaf\xc3\xa9\r\n"));
    // An entry that itself starts with a byte-order mark survives the reader dropping one.
    const QStringList withMark{u"\ufeffx"_s};
    QCOMPARE(decodeBuzzwords(encodeBuzzwords(withMark)), withMark);
    // Entries with NUL characters whose UTF-8 has a NUL byte every other
    // byte come back as themselves, not read as UTF-16.
    const QStringList withNuls{QString(u"\u00e6\u2022\u00fe\u00ff\0S\0y\0n\0e\0r\0gn"_s)};
    // When an entry's UTF-8 has a NUL at every other byte, the encoder puts a UTF-8 mark first.
    // The reader then keeps the NULs instead of taking the text for UTF-16.
    QVERIFY(encodeBuzzwords(withNuls).startsWith("\xef\xbb\xbf"));
    QCOMPARE(decodeBuzzwords(encodeBuzzwords(withNuls)), withNuls);
}

namespace {
// The entries of the file at `path` in list order, as the window loads them:
// read whole, then put in order. False when the file is not read.
bool loadSorted(BuzzwordList &list, const QString &path)
{
    const BuzzwordFileRead read = readBuzzwordFile(path);
    // Missing, refused and part-way failures all make the helper fail. The warning carries the
    // problem text into the test log.
    if (read.status != BuzzwordFileRead::Read) {
        qWarning("not read: %s", problemText(read.problem).constData());
        return false;
    }
    // ReplaceAll discards whatever the list held and puts the entries in the list's order. The
    // later load test relies on both.
    list.ReplaceAll(read.entries);
    return true;
}
} // namespace

void tst_BuzzwordFile::roundTripThroughDisk()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(u"Buzzwords.txt"_s);
    QVERIFY(writeBytes(path, QByteArray("zeta\n Alpha \nalpha\n\ncaf\xe9\nzeta")));

    // The C locale compares by code, so the expected order does not depend on the machine's
    // locale.
    BuzzwordList list(QLocale::c());
    QVERIFY(loadSorted(list, path));
    // In C order the empty line comes first and " Alpha " (space) sorts before "alpha". Both
    // "zeta" lines are kept.
    const QStringList expected{u""_s, u" Alpha "_s, u"alpha"_s, u"café"_s, u"zeta"_s, u"zeta"_s};
    QCOMPARE(list.entries(), expected);

    QCOMPARE(writeBuzzwordFile(path, list.entries()).kind, NoProblem);
    // Saving writes every line with CR LF, re-encodes é from Windows-1252 E9 to UTF-8 C3 A9, and
    // adds a break after the last entry, which the source lacked.
    QCOMPARE(readBytes(path), QByteArray("\r\n Alpha \r\nalpha\r\ncaf\xc3\xa9\r\nzeta\r\nzeta\r\n"));
    BuzzwordList again(QLocale::c());
    QVERIFY(loadSorted(again, path));
    QCOMPARE(again.entries(), expected);
}

void tst_BuzzwordFile::mixedEncodingKeepsValidLinesByteExact()
{
    // UTF-8 lines in scripts and emoji, and one line from an 8-bit editor.
    const QByteArray valid1("Gr\xc3\xbc\xc3\x9f Gott\r\n");
    // 0xEF on its own is not valid UTF-8, so this line decodes as Windows-1252 ï.
    const QByteArray stray("na\xefve approach\r\n");
    const QByteArray valid2("\xe3\x82\xb7\xe3\x83\x8a\xe3\x82\xb8\xe3\x83\xbc \xf0\x9f\x9a\x80\r\n");
    const QByteArray valid3("\xd0\xa1\xd0\xb8\xd0\xbd\xd0\xb5\xd1\x80\xd0\xb3\xd0\xb8\xd1\x8f\r\n");
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(u"Buzzwords.txt"_s);
    QVERIFY(writeBytes(path, valid1 + stray + valid2 + valid3));

    BuzzwordList list(QLocale::c());
    QVERIFY(loadSorted(list, path));
    QVERIFY(list.entries().contains(u"naïve approach"_s));
    QCOMPARE(writeBuzzwordFile(path, list.entries()).kind, NoProblem);
    const QByteArray saved = readBytes(path);
    for (const QByteArray &line : {valid1, valid2, valid3})
        QVERIFY2(saved.contains(line), line.constData());
    QVERIFY(saved.contains("na\xc3\xafve approach\r\n"));
    // Only the stray line changes size: one-byte EF becomes two-byte C3 AF. The saved file is
    // therefore exactly one byte longer than the original.
    QCOMPARE(saved.size(), valid1.size() + stray.size() + 1 + valid2.size() + valid3.size());
}

void tst_BuzzwordFile::utf16FileIsSavedAsUtf8_data()
{
    QTest::addColumn<QStringConverter::Encoding>("encoding");
    QTest::newRow("little end first") << QStringConverter::Utf16LE;
    QTest::newRow("big end first") << QStringConverter::Utf16BE;
}

void tst_BuzzwordFile::utf16FileIsSavedAsUtf8()
{
    QFETCH(QStringConverter::Encoding, encoding);
    // What a spreadsheet saves as "Unicode text": a byte-order mark, CR LF.
    const QString text = u"Synergy\r\nPara\u00eftre\r\n\u30b7\u30ca\u30b8\u30fc \U0001F680\r\n"_s;
    // WriteBom puts the mark that the reader needs to detect UTF-16.
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    const QByteArray bytes = encoder.encode(text);
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(u"Buzzwords.txt"_s);
    QVERIFY(writeBytes(path, bytes));

    BuzzwordList list(QLocale::c());
    QVERIFY(loadSorted(list, path));
    // In C order "Para…" sorts before "Synergy", and both sort before the Katakana line.
    const QStringList expected{u"Para\u00eftre"_s, u"Synergy"_s, u"\u30b7\u30ca\u30b8\u30fc \U0001F680"_s};
    QCOMPARE(list.entries(), expected);
    QCOMPARE(writeBuzzwordFile(path, list.entries()).kind, NoProblem);
    // Once saved, the file is plain UTF-8 exactly as encodeBuzzwords writes it. No UTF-16 mark or
    // UTF-16 bytes remain.
    QCOMPARE(readBytes(path), encodeBuzzwords(expected));
    QVERIFY(readBytes(path).startsWith("Para\xc3\xaftre\r\n"));
    BuzzwordList again(QLocale::c());
    QVERIFY(loadSorted(again, path));
    QCOMPARE(again.entries(), expected);
}

void tst_BuzzwordFile::loadSortsAndKeepsRepeats()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(u"list.txt"_s);
    QVERIFY(writeBytes(path, "b\r\nA\r\nb\r\na\r\n"));
    BuzzwordList list(QLocale::c());
    // An entry is present before loading, so the test shows that loading replaces the list rather
    // than merging into it.
    list.AddItem(u"old"_s);
    QVERIFY(loadSorted(list, path));
    // In C order "A" comes before "a", and both "b" lines are kept.
    QCOMPARE(list.entries(), (QStringList{u"A"_s, u"a"_s, u"b"_s, u"b"_s}));
}

void tst_BuzzwordFile::missingFileIsNoFailure()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    BuzzwordList list(QLocale::c());
    list.AddItem(u"kept"_s);
    QCOMPARE(readBuzzwordFile(dir.filePath(u"nothing-here.txt"_s)).status, BuzzwordFileRead::Missing);
    // An empty path also counts as missing, not as a failure.
    QCOMPARE(readBuzzwordFile(QString()).status, BuzzwordFileRead::Missing);

    // The next save creates the file there.
    QCOMPARE(writeBuzzwordFile(dir.filePath(u"nothing-here.txt"_s), list.entries()).kind, NoProblem);
    // Writing to the missing path creates the file, with one entry and its CR LF.
    QCOMPARE(readBytes(dir.filePath(u"nothing-here.txt"_s)), QByteArray("kept\r\n"));
}

void tst_BuzzwordFile::unreadableFileIsReported()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));

    const BuzzwordFileRead folder = readBuzzwordFile(dir.path());
    // A folder is refused as NotAList. The problem names the Folder kind and the path that was
    // asked for.
    QCOMPARE(folder.status, BuzzwordFileRead::NotAList);
    QCOMPARE(folder.problem.kind, ListFileProblem::Kind::Folder);
    QCOMPARE(folder.problem.path, dir.path());

    // A read that fails after the file opened says so: the reader's own
    // memory is a regular file whose first byte cannot be read.
    const BuzzwordFileRead failed = readBuzzwordFile(u"/proc/self/mem"_s);
    // FailedPartWay differs from CannotOpen: the open worked but a read failed. The problem
    // carries the system error number.
    QCOMPARE(failed.status, BuzzwordFileRead::FailedPartWay);
    QCOMPARE(failed.problem.kind, ListFileProblem::Kind::ReadFailedPartWay);
    QVERIFY2(failed.problem.systemError != 0, problemText(failed.problem));
    // A read that fails part way returns no partial entries.
    QVERIFY(failed.entries.isEmpty());

    if (runningAsRoot())
        QSKIP("root reads files without read permission");
    const QString path = dir.filePath(u"locked.txt"_s);
    QVERIFY(writeBytes(path, "a\r\n"));
    // With only the owner's write bit set, opening for reading fails with EACCES.
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    const BuzzwordFileRead locked = readBuzzwordFile(path);
    QCOMPARE(locked.status, BuzzwordFileRead::CannotOpen);
    QCOMPARE(locked.problem.kind, ListFileProblem::Kind::CannotOpen);
    QCOMPARE(locked.problem.systemError, EACCES);
}

void tst_BuzzwordFile::onlyRegularFilesAreRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<ListFileProblem::Kind>("reason");
    QTest::newRow("a folder") << u"folder"_s << ListFileProblem::Kind::Folder;
    QTest::newRow("a named pipe") << u"pipe"_s << ListFileProblem::Kind::DeviceOrPipe;
    QTest::newRow("/dev/zero") << u"device"_s << ListFileProblem::Kind::DeviceOrPipe;
    QTest::newRow("over 64 MiB") << u"huge"_s << ListFileProblem::Kind::TooLarge;
    // A symbolic link to a regular file is followed and read normally.
    QTest::newRow("a link to a list") << u"link"_s << NoProblem;
}

void tst_BuzzwordFile::onlyRegularFilesAreRead()
{
    QFETCH(QString, kind);
    QFETCH(ListFileProblem::Kind, reason);
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    QString path = dir.filePath(u"Buzzwords.txt"_s);
    if (kind == u"folder"_s) {
        // mkpath makes the list path itself a folder.
        QVERIFY(QDir().mkpath(path));
    } else if (kind == u"pipe"_s) {
        // Opening it for reading would wait for a writer that never comes.
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else if (kind == u"device"_s) {
        path = u"/dev/zero"_s;
    } else if (kind == u"huge"_s) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file starts with a valid line, so only its size, one byte past LargestBuzzwordFile,
        // can be the reason it is refused.
        QVERIFY(file.write("a\r\n") == 3);
        QVERIFY(file.resize(LargestBuzzwordFile + 1)); // sparse: takes no disk
    } else if (kind == u"link"_s) {
        QVERIFY(writeBytes(dir.filePath(u"real.txt"_s), "a\r\n"));
        QVERIFY(QFile::link(dir.filePath(u"real.txt"_s), path));
    }

    const BuzzwordFileRead read = readBuzzwordFile(path);
    // Only the link row expects a normal read, giving the single entry "a".
    if (reason == NoProblem) {
        QCOMPARE(read.status, BuzzwordFileRead::Read);
        QCOMPARE(read.problem.kind, NoProblem);
        QCOMPARE(read.entries, QStringList{u"a"_s});
        return;
    }
    QCOMPARE(read.status, BuzzwordFileRead::NotAList);
    QVERIFY(read.entries.isEmpty());
    QCOMPARE(read.problem.kind, reason);
    // The reported path is the one asked for, which is /dev/zero in the device row.
    QCOMPARE(read.problem.path, path);
}

void tst_BuzzwordFile::onlyRegularFilesAreWritten()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(u"pipe"_s);
    QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    // Writing refuses the pipe by its kind instead of writing through it.
    const ListFileProblem error = writeBuzzwordFile(path, {u"entry"_s});
    QCOMPARE(error.kind, ListFileProblem::Kind::DeviceOrPipe);
    QVERIFY(QFileInfo(path).isFile() == false && QFileInfo::exists(path)); // still the pipe
    // Only the pipe is left in the folder, so the refused write left no other file beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{u"pipe"_s});
}

void tst_BuzzwordFile::textOfAnySortIsAList_data()
{
    // What libmagic calls text of any sort is read; what it names as data is
    // refused, even when every byte is ASCII.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("entries"); // -1: refused
    // HTML counts as text, and each of its lines becomes an entry.
    QTest::newRow("HTML") << QByteArray("<html>\n<body>Synergy</body>\n</html>\n") << 3;
    QTest::newRow("C source") << QByteArray("#include <stdio.h>\nint main(void) { return 0; }\n") << 2;
    QTest::newRow("one byte") << QByteArray("a") << 1;
    // An empty file is a list of zero entries, not a refusal.
    QTest::newRow("empty") << QByteArray() << 0;
    // This text is all ASCII, yet it is refused as NotText.
    QTest::newRow("PGP message, armoured")
        << QByteArray("-----BEGIN PGP MESSAGE-----\n\njA0ECQMCWaoBX+m938z/0k8BTuJNVH9A8gT0Oz5/mgZFj5gpUu1Uf5Y/J28R/qDD\n"
                      "=CJ+0\n-----END PGP MESSAGE-----\n")
        << -1;
    QTest::newRow("openssl enc, base64")
        << QByteArray("U2FsdGVkX19wBSvjcKlIlHu5CW2k9lGH5ELpV8tmaB7w1NV7r6VbUzuo5uCzjqPk\n") << -1;
}

void tst_BuzzwordFile::textOfAnySortIsAList()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, entries);
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(u"Buzzwords.txt"_s);
    QVERIFY(writeBytes(path, bytes));
    const BuzzwordFileRead read = readBuzzwordFile(path);
    // A negative count marks a row that must be refused with no entries.
    if (entries < 0) {
        QCOMPARE(read.status, BuzzwordFileRead::NotAList);
        QCOMPARE(read.problem.kind, ListFileProblem::Kind::NotText);
        QVERIFY(read.entries.isEmpty());
    } else {
        QCOMPARE(read.status, BuzzwordFileRead::Read);
        QCOMPARE(read.entries.size(), entries);
    }
}

void tst_BuzzwordFile::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("empty path") << u"empty path"_s;
    QTest::newRow("missing folder") << u"missing folder"_s;
    QTest::newRow("path names a folder") << u"folder"_s;
    QTest::newRow("read-only file") << u"read-only file"_s;
    QTest::newRow("read-only folder") << u"read-only folder"_s;
}

void tst_BuzzwordFile::failedSaveKeepsOldFile()
{
    QFETCH(QString, fault);
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    // These bytes must still be in Buzzwords.txt after each failed save.
    const QByteArray oldBytes("old entry\r\nsecond\r\n");
    QString path = dir.filePath(u"Buzzwords.txt"_s);
    QVERIFY(writeBytes(path, oldBytes));

    if (fault == u"empty path"_s) {
        path.clear();
    } else if (fault == u"missing folder"_s) {
        // The parent folders do not exist, so no file can be made there.
        path = dir.filePath(u"no/such/folder/Buzzwords.txt"_s);
    } else if (fault == u"folder"_s) {
        // The path names the temporary folder itself, not a file.
        path = dir.path();
    } else if (fault == u"read-only file"_s) {
        // Only the owner's read bit is set, so rewriting the existing file fails.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
    } else if (fault == u"read-only folder"_s) {
        // A new file there cannot be made (the old one would be rewritten in place).
        if (runningAsRoot())
            QSKIP("root writes into read-only folders");
        // Read and execute without write: listing works, but no new entry can be made in the
        // folder.
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        path = dir.filePath(u"new.txt"_s);
    }

    BuzzwordList list(QLocale::c());
    list.ReplaceAll({u"new"_s});
    const ListFileProblem error = writeBuzzwordFile(path, list.entries());
    // Permissions are restored before any check. A failed check returns at once, which would
    // otherwise leave a folder that QTemporaryDir cannot clean up.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // A ListFileProblem converts to true when there is a problem, so an empty result here means
    // the failure went unreported.
    QVERIFY2(error, "a failed save must say why");
    QCOMPARE(readBytes(dir.filePath(u"Buzzwords.txt"_s)), oldBytes);
    // A failed save leaves the list in memory as it was.
    QCOMPARE(list.entries(), QStringList{u"new"_s});
    // Hidden files are included, so any file the failed save left behind in the folder would show
    // up here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"Buzzwords.txt"_s});
}

void tst_BuzzwordFile::emptyListWritesEmptyFile()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(u"Buzzwords.txt"_s);
    QVERIFY(writeBytes(path, "a\r\n"));
    BuzzwordList list(QLocale::c());
    // Saving an empty list succeeds.
    QCOMPARE(writeBuzzwordFile(path, list.entries()).kind, NoProblem);
    QVERIFY(QFileInfo::exists(path));
    // The file still exists and has zero bytes: it is emptied, not deleted.
    QCOMPARE(QFileInfo(path).size(), 0);
    // The added entry proves that loading the empty file replaces the list with no entries.
    list.AddItem(u"x"_s);
    QVERIFY(loadSorted(list, path));
    QCOMPARE(list.ListCount(), 0);
}

// The macro builds a QCoreApplication, with no GUI, before running the tests.
QTEST_GUILESS_MAIN(tst_BuzzwordFile)
#include "tst_buzzwordfile.moc"
