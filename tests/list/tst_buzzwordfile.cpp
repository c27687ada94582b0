// The list file: what each kind of file loads as, what saving writes, and
// that a failed save never damages the file that was there.
#include "list/buzzwordfile.h"
#include "list/buzzwordlist.h"

#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool runningAsRoot()
{
    return ::geteuid() == 0;
}

} // namespace

class tst_BuzzwordFile : public QObject
{
    Q_OBJECT
private slots:
    void decode_data();
    void decode();
    void encodeWritesCrLfUtf8();
    void roundTripThroughDisk();
    void loadSortsAndKeepsRepeats();
    void missingFileLeavesListAlone();
    void unreadableFileIsReported();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void emptyListWritesEmptyFile();
};

void tst_BuzzwordFile::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("0 bytes") << QByteArray() << QStringList{};
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("no last break") << QByteArray("a\r\nb") << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("LF only") << QByteArray("a\nb\n") << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("CR only") << QByteArray("a\rb\r") << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("mixed") << QByteArray("a\r\nb\nc\rd") << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s};
    QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << QStringList{u"a"_s, u""_s, u"b"_s};
    QTest::newRow("empty lines") << QByteArray("\r\n\r\nx\r\n") << QStringList{u""_s, u""_s, u"x"_s};
    QTest::newRow("spaces kept") << QByteArray(" lead\r\ntrail \r\n") << QStringList{u" lead"_s, u"trail "_s};
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9\r\n\xe2\x82\xac") << QStringList{u"café"_s, u"€"_s};
    QTest::newRow("UTF-8 byte-order mark dropped") << QByteArray("\xef\xbb\xbfsynergy\r\n") << QStringList{u"synergy"_s};
    QTest::newRow("Windows-1252") << QByteArray("caf\xe9\r\n\x80 5\r\n\x93quoted\x94")
                                  << QStringList{u"café"_s, u"€ 5"_s, u"\u201cquoted\u201d"_s};
    QTest::newRow("NUL bytes") << QByteArray("a\0b\r\n", 5) << QStringList{QString(u"a\0b"_s)};
    QTest::newRow("binary") << QByteArray("\xff\xfe\x01\r\n\x81", 6)
                            << QStringList{u"ÿþ\u0001"_s, u"\u0081"_s};
}

void tst_BuzzwordFile::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, entries);
    QCOMPARE(decodeBuzzwords(bytes), entries);
}

void tst_BuzzwordFile::encodeWritesCrLfUtf8()
{
    QCOMPARE(encodeBuzzwords({}), QByteArray());
    QCOMPARE(encodeBuzzwords({u""_s, u" a "_s, u"café"_s}), QByteArray("\r\n a \r\ncaf\xc3\xa9\r\n"));
    // An entry that itself starts with a byte-order mark survives the reader dropping one.
    const QStringList withMark{u"\ufeffx"_s};
    QCOMPARE(decodeBuzzwords(encodeBuzzwords(withMark)), withMark);
}

void tst_BuzzwordFile::roundTripThroughDisk()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(u"Buzzwords.txt"_s);
    QVERIFY(writeBytes(path, QByteArray("zeta\n Alpha \nalpha\n\ncaf\xe9\nzeta")));

    BuzzwordList list(QLocale::c());
    QCOMPARE(GetBuzzwords(list, path), QString());
    const QStringList expected{u""_s, u" Alpha "_s, u"alpha"_s, u"café"_s, u"zeta"_s, u"zeta"_s};
    QCOMPARE(list.entries(), expected);

    QCOMPARE(SaveBuzzwords(list, path), QString());
    QCOMPARE(readBytes(path), QByteArray("\r\n Alpha \r\nalpha\r\ncaf\xc3\xa9\r\nzeta\r\nzeta\r\n"));
    BuzzwordList again(QLocale::c());
    QCOMPARE(GetBuzzwords(again, path), QString());
    QCOMPARE(again.entries(), expected);
}

void tst_BuzzwordFile::loadSortsAndKeepsRepeats()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(u"list.txt"_s);
    QVERIFY(writeBytes(path, "b\r\nA\r\nb\r\na\r\n"));
    BuzzwordList list(QLocale::c());
    list.AddItem(u"old"_s);
    QCOMPARE(GetBuzzwords(list, path), QString());
    QCOMPARE(list.entries(), (QStringList{u"A"_s, u"a"_s, u"b"_s, u"b"_s}));
}

void tst_BuzzwordFile::missingFileLeavesListAlone()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    BuzzwordList list(QLocale::c());
    list.AddItem(u"kept"_s);
    QCOMPARE(GetBuzzwords(list, dir.filePath(u"nothing-here.txt"_s)), QString());
    QCOMPARE(GetBuzzwords(list, QString()), QString());
    QCOMPARE(list.entries(), QStringList{u"kept"_s});

    // The next save creates the file there.
    QCOMPARE(SaveBuzzwords(list, dir.filePath(u"nothing-here.txt"_s)), QString());
    QCOMPARE(readBytes(dir.filePath(u"nothing-here.txt"_s)), QByteArray("kept\r\n"));
}

void tst_BuzzwordFile::unreadableFileIsReported()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    BuzzwordList list(QLocale::c());
    list.AddItem(u"kept"_s);

    const QString error = GetBuzzwords(list, dir.path());
    QVERIFY2(error.contains(QDir::toNativeSeparators(dir.path())), qPrintable(error));
    QCOMPARE(list.entries(), QStringList{u"kept"_s});

    if (runningAsRoot())
        QSKIP("root reads files without read permission");
    const QString path = dir.filePath(u"locked.txt"_s);
    QVERIFY(writeBytes(path, "a\r\n"));
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    QVERIFY(!GetBuzzwords(list, path).isEmpty());
    QCOMPARE(list.entries(), QStringList{u"kept"_s});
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
    const QByteArray oldBytes("old entry\r\nsecond\r\n");
    QString path = dir.filePath(u"Buzzwords.txt"_s);
    QVERIFY(writeBytes(path, oldBytes));

    if (fault == u"empty path"_s) {
        path.clear();
    } else if (fault == u"missing folder"_s) {
        path = dir.filePath(u"no/such/folder/Buzzwords.txt"_s);
    } else if (fault == u"folder"_s) {
        path = dir.path();
    } else if (fault == u"read-only file"_s) {
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
    } else if (fault == u"read-only folder"_s) {
        if (runningAsRoot())
            QSKIP("root writes into read-only folders");
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }

    BuzzwordList list(QLocale::c());
    list.ReplaceAll({u"new"_s});
    const QString error = SaveBuzzwords(list, path);
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY2(!error.isEmpty(), "a failed save must say why");
    QCOMPARE(readBytes(dir.filePath(u"Buzzwords.txt"_s)), oldBytes);
    QCOMPARE(list.entries(), QStringList{u"new"_s});
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"Buzzwords.txt"_s});
}

void tst_BuzzwordFile::emptyListWritesEmptyFile()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(u"Buzzwords.txt"_s);
    QVERIFY(writeBytes(path, "a\r\n"));
    BuzzwordList list(QLocale::c());
    QCOMPARE(SaveBuzzwords(list, path), QString());
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(QFileInfo(path).size(), 0);
    list.AddItem(u"x"_s);
    QCOMPARE(GetBuzzwords(list, path), QString());
    QCOMPARE(list.ListCount(), 0);
}

QTEST_GUILESS_MAIN(tst_BuzzwordFile)
#include "tst_buzzwordfile.moc"
