// Every way a list file comes in gives the same verdict on it: the stored
// location at start, a file named on the command line for the window, the
// file chooser, and --list. Text in any of the encodings the reader knows is
// a list; a folder, a pipe, a device, a file over the size limit and binary
// files (PDF, pictures, archives, programs, NUL bytes, and what libmagic names
// as data though it is all ASCII or has no NUL: encrypted, armoured, random)
// are refused with a reason that names the file, and never read as a list or
// written over.
#include "cli/programrun.h"
#include "support/mainwindowfixture.h"
#include "list/buzzwordfile.h"

#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QUrl>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

QStringList phrases()
{
    QStringList result;
    for (int i = 1; i <= 29; ++i)
        result += u"Phrase %1"_s.arg(i);
    result += u"Caf\u00e9 culture"_s; // beyond ASCII in every encoding below
    return result;
}

QByteArray encoded(QStringConverter::Encoding encoding, bool byteOrderMark = true)
{
    // Latin-1 writes "é" as Windows-1252 does; only UTF-16 starts with a byte-order mark.
    QStringEncoder encoder(encoding, encoding == QStringConverter::Utf16LE && byteOrderMark
                                         ? QStringConverter::Flag::WriteBom
                                         : QStringConverter::Flag::Default);
    return encoder.encode(phrases().join(u"\r\n"_s) + u"\r\n"_s);
}

// Bytes as a cipher leaves them, without a NUL byte, so that only what
// they are (not a NUL) can tell them from text.
QByteArray noiseWithoutNul(int size)
{
    QRandomGenerator random(20261214);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(random.bounded(1, 256));
    return bytes;
}

} // namespace

class tst_ListFileKinds : public CommandLineTest
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(dir.isValid(), qPrintable(dir.errorString())); }
    void sameVerdictEverywhere_data();
    void sameVerdictEverywhere();
    void saveRefusedUntilAnotherLocation();

private:
    QString makeFile(const QString &kind);
};

QString tst_ListFileKinds::makeFile(const QString &kind)
{
    const QString path = dir.filePath(kind);
    const QByteArray utf8 = encoded(QStringConverter::Utf8);
    if (kind == u"device"_s)
        return u"/dev/zero"_s;
    if (kind == u"folder"_s)
        return QDir().mkpath(path) ? path : QString();
    if (kind == u"fifo"_s)
        return QFileInfo::exists(path) || ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
    if (kind == u"over the limit"_s) {
        QFile file(path);
        // Sparse: it takes no disk.
        return file.open(QIODevice::WriteOnly) && file.write(utf8) == utf8.size()
                       && file.resize(LargestBuzzwordFile + 1)
                   ? path
                   : QString();
    }
    QByteArray bytes;
    if (kind == u"UTF-8"_s)
        bytes = utf8;
    else if (kind == u"Windows-1252"_s)
        bytes = encoded(QStringConverter::Latin1);
    else if (kind == u"UTF-16 with BOM"_s)
        bytes = encoded(QStringConverter::Utf16LE);
    else if (kind == u"PDF"_s)
        bytes = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<< /Type /Catalog >>\nendobj\n" + utf8;
    else if (kind == u"PNG"_s)
        bytes = QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + utf8;
    else if (kind == u"ZIP"_s)
        bytes = "PK\x03\x04\x14\x00\x06\x00word/document.xml" + utf8;
    else if (kind == u"ELF"_s)
        bytes = QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0", 16) + utf8;
    else if (kind == u"UTF-16 without BOM"_s)
        bytes = encoded(QStringConverter::Utf16LE, false);
    else if (kind == u"openssl enc"_s)
        bytes = "Salted__" + noiseWithoutNul(488);
    else if (kind == u"openssl enc, base64"_s)
        bytes = ("Salted__" + noiseWithoutNul(480)).toBase64() + '\n';
    else if (kind == u"PGP message"_s)
        bytes = "-----BEGIN PGP MESSAGE-----\n\njA0ECQMCWaoBX+m938z/0k8BTuJNVH9A8gT0Oz5/mgZFj5gpUu1Uf5Y/J28R/qDD\n"
                "RwKJdQQwgT5NSrXiHaSCuy+VFj5TPGLs6oL2x2N6HpObFN4kgYQZxIGDRmOfcJs2\n=CJ+0\n-----END PGP MESSAGE-----\n";
    else if (kind == u"gzip"_s)
        bytes = QByteArray("\x1f\x8b\x08\x08\x53\x7e\x1e\x6a\x00\x03list.txt", 18) + noiseWithoutNul(200);
    else if (kind == u"random"_s)
        bytes = noiseWithoutNul(3000);
    else if (kind == u"NUL in the middle"_s)
        bytes = utf8.left(utf8.size() / 2) + '\0' + utf8.mid(utf8.size() / 2);
    return writeBytes(path, bytes) ? path : QString();
}

void tst_ListFileKinds::sameVerdictEverywhere_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // empty: read as a list of the 30 phrases
    QTest::newRow("UTF-8") << u"UTF-8"_s << QString();
    QTest::newRow("Windows-1252") << u"Windows-1252"_s << QString();
    QTest::newRow("UTF-16 with BOM") << u"UTF-16 with BOM"_s << QString();
    QTest::newRow("UTF-16 without BOM") << u"UTF-16 without BOM"_s << QString();
    QTest::newRow("openssl enc, no NUL byte") << u"openssl enc"_s << u"openssl enc'd data with salted password"_s;
    QTest::newRow("openssl enc, base64") << u"openssl enc, base64"_s << u"base64 encoded"_s;
    QTest::newRow("PGP message, armoured") << u"PGP message"_s << u"PGP message"_s;
    QTest::newRow("gzip") << u"gzip"_s << u"is not a text file (it is a compressed file)"_s;
    QTest::newRow("random, no NUL byte") << u"random"_s << u"is not a text file (it holds binary data)"_s;
    QTest::newRow("PDF") << u"PDF"_s << u"is not a text file (it is a PDF document)"_s;
    QTest::newRow("PNG") << u"PNG"_s << u"is not a text file (it is a PNG picture)"_s;
    QTest::newRow("ZIP") << u"ZIP"_s << u"is not a text file (it is a ZIP archive"_s;
    QTest::newRow("ELF") << u"ELF"_s << u"is not a text file (it is a program)"_s;
    QTest::newRow("NUL in the middle") << u"NUL in the middle"_s << u"is not a text file (it holds binary data)"_s;
    QTest::newRow("folder") << u"folder"_s << u"is a folder, not a file"_s;
    QTest::newRow("FIFO") << u"fifo"_s << u"is not a regular file"_s;
    QTest::newRow("device") << u"device"_s << u"is not a regular file"_s;
    QTest::newRow("over the limit") << u"over the limit"_s << u"larger than 64 MiB"_s;
}

void tst_ListFileKinds::sameVerdictEverywhere()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString path = makeFile(kind);
    QVERIFY(!path.isEmpty());
    const QString shown = QDir::toNativeSeparators(path);
    const bool isList = reason.isEmpty();
    const auto warned = [&](const QList<MessageRequest> &messages) {
        const QString said = messages.value(0).text + u' ' + messages.value(0).detail;
        return messages.size() == 1 && said.contains(shown) && said.contains(reason);
    };

    { // The stored location at start.
        MainWindowFixture f;
        f.storePath(path);
        f.start();
        QCOMPARE(shownEntryCount(*f.window), isList ? 30 : 0);
        if (isList) {
            QStringList shown = f.listSession().list().entries();
            shown.sort(); // the list's own order is the locale's
            QStringList expected = phrases();
            expected.sort();
            QCOMPARE(shown, expected);
            QCOMPARE(f.dialogs.messages.size(), 0);
        } else {
            QVERIFY2(warned(f.dialogs.messages), qPrintable(f.dialogs.messages.value(0).detail));
        }
    }
    { // A file named on the command line: not remembered when it can hold no list.
        MainWindowFixture f;
        f.storePath(f.listPath());
        f.window = std::make_unique<frmMain>(f.dialogs);
        f.window->form_load(path);
        f.window->show();
        QCOMPARE(shownEntryCount(*f.window), isList ? 30 : 0);
        QVERIFY(isList ? f.dialogs.messages.isEmpty() : warned(f.dialogs.messages));
        f.window->close();
        QCOMPARE(f.storedPath(), isList ? path : f.listPath());
    }
    { // The chooser: the location is taken, or refused with the reason.
        MainWindowFixture f;
        f.storePath(f.listPath());
        f.start();
        f.dialogs.files = {path};
        f.window->btnPath_Click();
        QCOMPARE(f.find<QLineEdit>("txtPath")->text(), isList ? shown : f.listPath());
        QVERIFY(isList ? f.dialogs.messages.isEmpty() : warned(f.dialogs.messages));
    }
    if (QFileInfo(path).isFile()) {
        // Open list…, and a file dropped on the list: the list shown is
        // replaced by the file's, or stays with the reason given.
        const auto opened = [&](MainWindowFixture &f) {
            QCOMPARE(shownEntryCount(*f.window), isList ? 30 : 1);
            QCOMPARE(f.find<QLineEdit>("txtPath")->text(), isList ? shown : QDir::toNativeSeparators(f.listPath()));
            QVERIFY(isList ? f.dialogs.messages.isEmpty() : warned(f.dialogs.messages));
        };
        {
            MainWindowFixture f;
            QVERIFY(writeBytes(f.listPath(), "Own phrase\r\n"));
            f.storePath(f.listPath());
            f.start();
            f.dialogs.files = {path};
            f.window->mnuOpenList_Click();
            opened(f);
        }
        {
            MainWindowFixture f;
            QVERIFY(writeBytes(f.listPath(), "Own phrase\r\n"));
            f.storePath(f.listPath());
            f.start();
            QWidget *target = f.find<QListView>("lstBuzzwords")->viewport();
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(path)});
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &drop);
            QTRY_VERIFY(isList ? shownEntryCount(*f.window) == 30 : !f.dialogs.messages.isEmpty());
            opened(f);
        }
    }
    { // --list
        const Run result = run({u"--list"_s, path, u"--pdf"_s, u"cards.pdf"_s});
        QCOMPARE(result.status, isList ? 0 : 1);
        QVERIFY2(result.err.contains(reason) && (isList || result.err.contains(shown)), qPrintable(result.err));
        QCOMPARE(QFile::exists(dir.filePath(u"cards.pdf"_s)), isList);
        QFile::remove(dir.filePath(u"cards.pdf"_s));
    }
}

// A location that holds no list takes no save: the reason is shown, the
// file stays as it was and the change waits until another location is chosen.
void tst_ListFileKinds::saveRefusedUntilAnotherLocation()
{
    const QString pdf = makeFile(u"PDF"_s);
    const QByteArray before = readBytes(pdf);
    MainWindowFixture f;
    f.storePath(pdf);
    f.start();
    f.dialogs.messages.clear();
    auto *add = f.find<QLineEdit>("txtAdd");
    add->setText(u"Synergy"_s);
    f.window->btnAdd_Click();
    QCOMPARE(f.dialogs.messages.size(), 1);
    QVERIFY2(f.dialogs.messages.first().detail.contains(u"is not a text file (it is a PDF document)"_s),
             qPrintable(f.dialogs.messages.first().detail));
    QCOMPARE(readBytes(pdf), before);
    QVERIFY(f.listSession().document().hasPendingEdits());

    const QString other = f.dir.filePath(u"new list.txt"_s);
    f.dialogs.files = {other};
    f.window->btnPath_Click();
    add->setText(u"Leverage"_s);
    f.window->btnAdd_Click();
    QCOMPARE(f.dialogs.messages.size(), 1);
    QCOMPARE(readBytes(other), "Leverage\r\nSynergy\r\n");
    QCOMPARE(readBytes(pdf), before);
    f.window->close();
    QCOMPARE(f.storedPath(), QDir::toNativeSeparators(other));
}

QTEST_MAIN(tst_ListFileKinds)
#include "tst_listfilekinds.moc"
