// The command line: help and version, refusals with their exit status and a
// one-line reason, sheets saved as a PDF without any display (read back page
// by page), nothing half written when the disk fills part-way, a list file
// named on its own opening the window with that location, only a PDF file
// ever replaced by --pdf, "--pdf -", and the remembered location read as
// the window reads it.
#include "cli/commandline.h"
#include "cli/programrun.h"
#include "session/fileproblemtext.h"
#include "support/mainwindowfixture.h"
#include "support/otherusers.h"
#include "support/pdfwords.h"
#include "support/sheetcheck.h"

#include <QDir>
#include <QLineEdit>
#include <QScopeGuard>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <cstring>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Single words, so each square on the page reads back as one word.
QStringList phrases(int count)
{
    const QStringList words{u"Synergy"_s,  u"Leverage"_s,  u"Bandwidth"_s, u"Paradigm"_s,  u"Pivot"_s,
                            u"Disrupt"_s,  u"Ecosystem"_s, u"Alignment"_s, u"Granular"_s,  u"Holistic"_s,
                            u"Scalable"_s, u"Agile"_s,     u"Cloud"_s,     u"Roadmap"_s,   u"Sprint"_s,
                            u"Silo"_s,     u"Pipeline"_s,  u"Touchbase"_s, u"Offline"_s,   u"Deepdive"_s,
                            u"Upskill"_s,  u"Rightsize"_s, u"Ideate"_s,    u"Incentive"_s, u"Impactful"_s,
                            u"Learnings"_s, u"Metrics"_s,  u"Optics"_s,    u"Runway"_s,    u"Takeaway"_s};
    return words.mid(0, count);
}

bool oneLine(const QString &text)
{
    return text.endsWith(u'\n') && text.count(u'\n') == 1;
}

// Files named by bytes, which QFile cannot name when they are not UTF-8.
QByteArray bytesAt(const QByteArray &path)
{
    const int file = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return "<unreadable>";
    QByteArray bytes;
    char piece[65536];
    ssize_t count = 0;
    while ((count = ::read(file, piece, sizeof piece)) > 0)
        bytes.append(piece, count);
    ::close(file);
    return count < 0 ? QByteArray("<unreadable>") : bytes;
}

bool writeBytesAt(const QByteArray &path, const QByteArray &bytes)
{
    const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0)
        return false;
    const bool written = ::write(file, bytes.constData(), std::size_t(bytes.size())) == bytes.size();
    return ::close(file) == 0 && written;
}

// The folder made afresh and empty. QDir names its entries by text and cannot
// remove those named by other bytes.
bool freshFolder(const QString &folder)
{
    std::error_code failure;
    std::filesystem::remove_all(QFile::encodeName(folder).toStdString(), failure);
    return !failure && QDir().mkpath(folder);
}

// What a folder holds, each entry by the bytes of its name: a regular file's
// contents, or what else it is (a link with its target).
QMap<QByteArray, QByteArray> folderBytes(const QByteArray &folder)
{
    QMap<QByteArray, QByteArray> entries;
    const QByteArray path = folder + '/';
    DIR *listing = ::opendir(path.constData());
    if (!listing)
        return {{"<unreadable>", {}}};
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        struct stat info {};
        ::lstat((path + name).constData(), &info);
        if (S_ISREG(info.st_mode)) {
            entries.insert(name, bytesAt(path + name));
        } else if (S_ISLNK(info.st_mode)) {
            char target[4096] = {};
            const ssize_t size = ::readlink((path + name).constData(), target, sizeof target - 1);
            entries.insert(name, "<link to " + QByteArray(target, std::max<ssize_t>(size, 0)) + '>');
        } else {
            entries.insert(name, S_ISDIR(info.st_mode) ? "<folder>" : S_ISFIFO(info.st_mode) ? "<pipe>" : "<other>");
        }
    }
    ::closedir(listing);
    return entries;
}

QMap<QByteArray, QByteArray> folderBytes(const QString &folder)
{
    return folderBytes(QFile::encodeName(folder));
}

} // namespace

class tst_CommandLine : public CommandLineTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void answersAndRefusals_data();
    void answersAndRefusals();
    void helpIsInTheReadme();
    void pdfPagesReadBack_data();
    void pdfPagesReadBack();
    void listDefaultsToTheWindowsLocation();
    void fullDiskLeavesNoHalfFile_data();
    void fullDiskLeavesNoHalfFile();
    void qtsOwnOptionsAreLeftForQt();
    void bindAddressGoesToTheWindowToo();
    void answerThatCannotBeWrittenFails();
    void fileNamesAsBytesUsedAsGiven();
    void fileNamesAsBytesRefused_data();
    void fileNamesAsBytesRefused();
    void fileNameAsBytesOnAFullDisk();
    void fileNamesAsBytesForAnOrdinaryUser();
    void fileArgumentOpensTheWindowWithIt();
    void fileArgumentNotThereYet();
    void pdfOnlyReplacesAPdf_data();
    void pdfOnlyReplacesAPdf();
    void deviceRefusedForAnOrdinaryUser();
    void pdfToStandardOutput();
    void pdfToStandardOutputNeverOntoTheList_data();
    void pdfToStandardOutputNeverOntoTheList();
    void storedLocationReadAsTheWindowReadsIt();
    void windowSystemChosen_data();
    void windowSystemChosen();
    void windowWithoutDisplayRefusedInOneLine_data();
    void windowWithoutDisplayRefusedInOneLine();
    void fontFallbackNoticesStayOffTheTerminal();
};

void tst_CommandLine::initTestCase()
{
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    QVERIFY(QFileInfo(Program).isExecutable());
    writeList(u"23.txt"_s, phrases(23));
    // 24 entries, but one twice, one empty and the centre's own text: 21 usable.
    writeList(u"24-padded.txt"_s, phrases(21) + QStringList{phrases(1).first(), QString(), u"Bite Me"_s});
    writeList(u"30.txt"_s, phrases(30));
}

void tst_CommandLine::cleanupTestCase()
{
    // What QTemporaryDir cannot remove: names that are not UTF-8.
    std::error_code failure;
    std::filesystem::remove_all(QFile::encodeName(dir.filePath(u"bytes"_s)).toStdString(), failure);
}

void tst_CommandLine::answersAndRefusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // what standard output starts with
    QTest::addColumn<QString>("err"); // what the first line on standard error holds

    const QString pdf = u"out.pdf"_s;
    QTest::newRow("help") << QStringList{u"--help"_s} << 0 << u"Usage: quibbleton [OPTION]... [LIST-FILE]\n"_s << QString();
    QTest::newRow("-h") << QStringList{u"-h"_s, u"--pdf=x.pdf"_s} << 0 << u"Usage: quibbleton"_s << QString();
    QTest::newRow("version") << QStringList{u"--version"_s} << 0 << u"Quibbleton 1.0\n"_s << QString();
    QTest::newRow("unknown option") << QStringList{u"--frobnicate"_s} << 2 << QString()
                                    << u"unrecognized option '--frobnicate'"_s;
    QTest::newRow("unknown option with a value") << QStringList{u"--colour=red"_s} << 2 << QString()
                                                 << u"unrecognized option '--colour'"_s;
    QTest::newRow("long option with one dash") << QStringList{u"-pdf"_s, pdf} << 2 << QString()
                                               << u"unrecognized option '-pdf' (did you mean '--pdf'?)"_s;
    QTest::newRow("unknown short option") << QStringList{u"-x"_s} << 2 << QString() << u"unrecognized option '-x'"_s;
    QTest::newRow("value missing") << QStringList{u"--pdf"_s} << 2 << QString()
                                   << u"option '--pdf' requires an argument"_s;
    QTest::newRow("value for a flag") << QStringList{u"--print=yes"_s} << 2 << QString()
                                      << u"option '--print' doesn't allow an argument"_s;
    // What follows an option that takes a value is its value, dashes or not.
    QTest::newRow("dashed header, no list") << QStringList{u"--pdf"_s, pdf, u"--header"_s, u"--bogus"_s, u"--list"_s, u"gone.txt"_s}
                                            << 1 << QString() << u"gone.txt: no such list file"_s;
    QTest::newRow("no copies") << QStringList{u"--pdf"_s, pdf, u"--copies"_s, u"0"_s} << 2 << QString() << u"'0'"_s;
    QTest::newRow("too many copies") << QStringList{u"--pdf"_s, pdf, u"--copies=1001"_s} << 2 << QString() << u"'1001'"_s;
    QTest::newRow("copies not a number") << QStringList{u"--print"_s, u"--copies"_s, u"3x"_s} << 2 << QString() << u"'3x'"_s;
    QTest::newRow("paper too small") << QStringList{u"--pdf"_s, pdf, u"--paper"_s, u"A5"_s} << 2 << QString() << u"'A5'"_s;
    QTest::newRow("sheet option without a sheet") << QStringList{u"--copies"_s, u"2"_s} << 2 << QString() << u"--copies"_s;
    QTest::newRow("pdf and print") << QStringList{u"--pdf"_s, pdf, u"--print"_s} << 2 << QString() << u"--print"_s;
    QTest::newRow("two list files") << QStringList{u"a.txt"_s, u"b.txt"_s} << 2 << QString() << u"one list file"_s;
    QTest::newRow("missing list") << QStringList{u"--pdf"_s, pdf, u"--list"_s, u"gone.txt"_s} << 1 << QString()
                                  << u"gone.txt"_s;
    QTest::newRow("list is a folder") << QStringList{u"--pdf"_s, pdf, u"--list"_s, u"."_s} << 1 << QString()
                                      << u"."_s;
    QTest::newRow("23 phrases") << QStringList{u"--pdf"_s, pdf, u"--list"_s, u"23.txt"_s} << 1 << QString()
                                << u"23.txt: 23 different phrases"_s;
    QTest::newRow("24 entries, 21 usable") << QStringList{u"--print"_s, u"--list"_s, u"24-padded.txt"_s} << 1
                                           << QString() << u"24-padded.txt: 21 different phrases"_s;
    QTest::newRow("folder for the file missing")
        << QStringList{u"--pdf"_s, u"no/such/folder/cards.pdf"_s, u"--list"_s, u"30.txt"_s} << 1 << QString()
        << u"no/such/folder/cards.pdf"_s;
    QTest::newRow("host with sheets") << QStringList{u"--host"_s, u"--print"_s} << 2 << QString() << u"--host goes with neither"_s;
    QTest::newRow("host with a sheet option") << QStringList{u"--host"_s, u"--copies=2"_s} << 2 << QString() << u"--copies"_s;
    QTest::newRow("host with a list file named plainly") << QStringList{u"--host"_s, u"30.txt"_s} << 2 << QString()
                                                        << u"name the list with --list when hosting a game"_s;
    QTest::newRow("bind with sheets") << QStringList{u"--pdf"_s, u"x.pdf"_s, u"--bind"_s, u"127.0.0.1"_s} << 2
                                      << QString() << u"--bind goes with neither --pdf nor --print"_s;
    QTest::newRow("port without host") << QStringList{u"--port"_s, u"8080"_s} << 2 << QString()
                                       << u"option '--port' goes with --host"_s;
    QTest::newRow("window bound to a name") << QStringList{u"--bind"_s, u"myhost"_s} << 2 << QString() << u"'myhost'"_s;
    QTest::newRow("port without host") << QStringList{u"--pdf"_s, pdf, u"--port=8080"_s} << 2 << QString()
                                       << u"option '--port' goes with --host"_s;
    QTest::newRow("bind to a name") << QStringList{u"--host"_s, u"--bind"_s, u"myhost"_s} << 2 << QString() << u"'myhost'"_s;
    QTest::newRow("port 0") << QStringList{u"--host"_s, u"--port"_s, u"0"_s} << 2 << QString() << u"'0'"_s;
    QTest::newRow("port too large") << QStringList{u"--host"_s, u"--port=65536"_s} << 2 << QString() << u"'65536'"_s;
    QTest::newRow("host, 23 phrases") << QStringList{u"--host"_s, u"--bind=127.0.0.1"_s, u"--list"_s, u"23.txt"_s} << 1
                                      << QString() << u"23.txt: 23 different phrases"_s;
    QTest::newRow("host on an address not of this computer")
        << QStringList{u"--host"_s, u"--bind=192.0.2.1"_s, u"--list"_s, u"30.txt"_s} << 1 << QString()
        << u"the game cannot be served on 192.0.2.1"_s;
    QTest::newRow("no printer") << QStringList{u"--print"_s, u"--list"_s, u"30.txt"_s} << 1 << QString()
                                << u"sheet 1 of 1 was not printed: The print service is not running."_s;
}

void tst_CommandLine::answersAndRefusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFile::remove(dir.filePath(u"out.pdf"_s));

    const Run result = run(arguments);
    QVERIFY2(result.status == status, qPrintable(u"status %1: %2"_s.arg(result.status).arg(result.err)));
    if (status == 0) {
        QVERIFY2(result.out.startsWith(out), qPrintable(result.out));
        QCOMPARE(result.err, QString());
    } else {
        QCOMPARE(result.out, QString());
        const QStringList lines = result.err.split(u'\n');
        QVERIFY2(lines.first().startsWith(u"quibbleton: "_s) && lines.first().contains(err), qPrintable(result.err));
        // No doubled punctuation; an option's misuse is worded without a closing stop, as GNU tools do.
        QVERIFY2(!lines.first().contains(u". ("_s) && !lines.first().contains(u".."_s), qPrintable(result.err));
        QVERIFY2(status != 2 || !lines.first().endsWith(u'.'), qPrintable(result.err));
        // A wrongly used option points to the help once; a run that fails says only why.
        const QStringList expected = status == 2
            ? QStringList{lines.first(), u"Try 'quibbleton --help' for more information."_s, QString()}
            : QStringList{lines.first(), QString()};
        QCOMPARE(lines, expected);
    }
    QVERIFY(!QFile::exists(dir.filePath(u"out.pdf"_s)));
}

// The README shows the help exactly as the program prints it.
void tst_CommandLine::helpIsInTheReadme()
{
    QFile readme(QStringLiteral(QUIBBLETON_SOURCE_DIR "/README.md"));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    QString indented;
    for (const QString &line : commandLineHelp(u"quibbleton"_s).split(u'\n'))
        indented += line.isEmpty() ? u"\n"_s : u"    "_s + line + u'\n';
    QVERIFY2(text.contains(indented.trimmed()), "the README's help differs from --help");
}

void tst_CommandLine::pdfPagesReadBack_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QSizeF>("pageSize"); // points

    QTest::newRow("Letter") << QStringList{u"--paper"_s, u"Letter"_s} << QStringList() << QSizeF(612, 792);
    QTest::newRow("a3") << QStringList{u"--paper=a3"_s} << QStringList() << QSizeF(842, 1191);
    QTest::newRow("no printer, US locale") << QStringList() << QStringList{u"LC_ALL=en_US.UTF-8"_s} << QSizeF(612, 792);
    QTest::newRow("no printer, German locale") << QStringList() << QStringList{u"LC_ALL=de_DE.UTF-8"_s}
                                               << QSizeF(595, 842);
    // As from cron or su, where no login session made a runtime folder.
    QTest::newRow("no runtime folder") << QStringList{u"--paper=A4"_s} << QStringList{u"-XDG_RUNTIME_DIR"_s}
                                       << QSizeF(595, 842);
}

void tst_CommandLine::pdfPagesReadBack()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, environment);
    QFETCH(QSizeF, pageSize);
    const QString file = dir.filePath(u"three.pdf"_s);
    QFile::remove(file);

    const Run result = run(QStringList{u"--list"_s, u"30.txt"_s, u"--copies"_s, u"3"_s, u"--header"_s, u"Standup"_s,
                                       u"--footer=Friday"_s, u"--pdf"_s, u"three.pdf"_s}
                               + options,
                           environment);
    QVERIFY2(result.status == 0, qPrintable(result.err));
    QCOMPARE(result.out, QString());
    QCOMPARE(result.err, QString()); // nothing of Qt's own either

    QString error;
    const QList<PdfPage> pages = readPdfWords(file, &error);
    QVERIFY2(pages.size() == 3, qPrintable(u"%1 pages %2"_s.arg(pages.size()).arg(error)));
    QList<QList<QStringList>> sheets;
    for (const PdfPage &page : pages) {
        QVERIFY2(std::abs(page.size.width() - pageSize.width()) < 1 && std::abs(page.size.height() - pageSize.height()) < 1,
                 qPrintable(u"%1 x %2 pt"_s.arg(page.size.width()).arg(page.size.height())));
        const SheetCheck check = checkSheet(page, QRectF(QPointF(0, 0), page.size), u"Standup"_s, u"Friday"_s);
        QVERIFY2(check.failure.isEmpty(), qPrintable(check.failure));
        QCOMPARE(check.cards.size(), 4);
        for (const QStringList &card : check.cards) {
            QCOMPARE(card.size(), 24); // different on each card: the check refuses a word twice
            for (const QString &word : card)
                QVERIFY2(phrases(30).contains(word), qPrintable(word));
        }
        QVERIFY2(!sheets.contains(check.cards), "a sheet repeats an earlier one");
        sheets.append(check.cards);
    }
}

// Without --list the sheets come from the list the window would load.
void tst_CommandLine::listDefaultsToTheWindowsLocation()
{
    const QString file = dir.filePath(u"stored.pdf"_s);
    // Nothing stored: the default location, where no list is yet.
    Run result = run({u"--pdf"_s, u"stored.pdf"_s});
    QCOMPARE(result.status, 1);
    QVERIFY2(oneLine(result.err) && result.err.contains(u"Buzzwords.txt"_s), qPrintable(result.err));

    {
        QSettings settings(dir.filePath(u"config/Quibbleton/Quibbleton.conf"_s), QSettings::IniFormat);
        settings.setValue(u"Config/Buzzword Path"_s, dir.filePath(u"30.txt"_s));
    }
    result = run({u"--pdf"_s, u"stored.pdf"_s});
    QVERIFY2(result.status == 0, qPrintable(result.err));
    const QList<PdfPage> pages = readPdfWords(file);
    QCOMPARE(pages.size(), 1);
    const SheetCheck check = checkSheet(pages.first(), QRectF(QPointF(0, 0), pages.first().size), u"Quibbleton"_s, {});
    QVERIFY2(check.failure.isEmpty(), qPrintable(check.failure));
    QFile::remove(dir.filePath(u"config/Quibbleton/Quibbleton.conf"_s));
}

void tst_CommandLine::fullDiskLeavesNoHalfFile_data()
{
    QTest::addColumn<QByteArray>("earlier"); // what FILE held before; empty for no file
    QTest::newRow("new file") << QByteArray();
    QTest::newRow("earlier PDF file") << QByteArray("%PDF-1.4\n% an earlier file\n");
}

// The disk fills up part-way through a long document: the program is allowed
// only 64 KiB a file, and a write past that fails as on a full disk.
void tst_CommandLine::fullDiskLeavesNoHalfFile()
{
    QFETCH(QByteArray, earlier);
    QDir folder(dir.filePath(u"full"_s));
    QVERIFY(folder.removeRecursively() && folder.mkpath(u"."_s));
    const QString file = folder.filePath(u"cards.pdf"_s);
    if (!earlier.isEmpty()) {
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write(earlier) == earlier.size());
    }

    const Run result = run({u"--list"_s, u"30.txt"_s, u"--copies"_s, u"1000"_s, u"--pdf"_s, file}, {}, [] {
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of ending the program
        const rlimit limit{64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    QCOMPARE(result.status, 1);
    QVERIFY2(oneLine(result.err) && result.err.contains(file), qPrintable(result.err));
    // The system's own reason, not an unknown one.
    QVERIFY2(result.err.contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(result.err));
    if (earlier.isEmpty()) {
        QCOMPARE(folder.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList());
    } else {
        QCOMPARE(folder.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList{u"cards.pdf"_s});
        QFile old(file);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), earlier);
    }
}

void tst_CommandLine::qtsOwnOptionsAreLeftForQt()
{
    const CommandLine command = parseCommandLine({u"quibbleton"_s, u"-style"_s, u"fusion"_s, u"--platform=xcb"_s,
                                                  u"-reverse"_s, u"--pdf"_s, u"x.pdf"_s});
    QCOMPARE(command.action, CommandLine::Action::SavePdf);
    QCOMPARE(command.pdfFile.text(), u"x.pdf"_s);
}

// The window's game is served on the address given, as --host's is.
void tst_CommandLine::bindAddressGoesToTheWindowToo()
{
    const CommandLine command = parseCommandLine({u"quibbleton"_s, u"--bind"_s, u"127.0.0.1"_s});
    QCOMPARE(command.action, CommandLine::Action::OpenWindow);
    QCOMPARE(command.bindAddress, QHostAddress(QHostAddress::LocalHost));
}

// A list file named on its own: the window opens with it as the location, as
// if typed, made absolute; the list is loaded from it and it is stored at close.
void tst_CommandLine::fileArgumentOpensTheWindowWithIt()
{
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const CommandLine command = parseCommandLine({u"quibbleton"_s, u"./lists/../30.txt"_s});
    QVERIFY(QDir::setCurrent(previous));
    QCOMPARE(command.action, CommandLine::Action::OpenWindow);
    QCOMPARE(command.windowListFile, dir.filePath(u"30.txt"_s));

    MainWindowFixture f; // nothing stored: a first start
    f.window = std::make_unique<frmMain>(f.dialogs);
    f.window->form_load(command.windowListFile);
    f.window->show();
    QCOMPARE(f.find<QLineEdit>("txtPath")->text(), command.windowListFile);
    QCOMPARE(shownEntryCount(*f.window), 30);
    QCOMPARE(f.dialogs.messages.size(), 0); // the list is there: no first-start warning
    f.window->close();
    QCOMPARE(f.storedPath(), command.windowListFile);
}

// A list file named on its own that does not exist yet: the window says once
// that it will be made, and makes it with the first buzzword. One in a folder
// that does not exist can hold no list: a warning, and it is not remembered.
void tst_CommandLine::fileArgumentNotThereYet()
{
    MainWindowFixture f;
    f.storePath(f.listPath());
    const QString newList = f.dir.filePath(u"lsit.txt"_s);
    f.window = std::make_unique<frmMain>(f.dialogs);
    f.window->form_load(newList);
    f.window->show();
    QCOMPARE(f.dialogs.messages.size(), 1);
    const MessageRequest &told = f.dialogs.messages.first();
    QCOMPARE(told.icon, MessageRequest::Icon::Information);
    QCOMPARE(told.text, u"%1 does not exist yet.\nIt will be made when you add the first buzzword."_s.arg(newList));
    QCOMPARE(f.find<QLineEdit>("txtPath")->text(), newList);
    f.find<QLineEdit>("txtAdd")->setText(u"Synergy"_s);
    f.window->btnAdd_Click();
    QCOMPARE(f.dialogs.messages.size(), 1);
    QCOMPARE(f.fileBytes(newList), "Synergy\r\n");
    f.window->close();
    QCOMPARE(f.storedPath(), newList);

    const QString nowhere = f.dir.filePath(u"no such folder/list.txt"_s);
    f.dialogs.messages.clear();
    f.window = std::make_unique<frmMain>(f.dialogs);
    f.window->form_load(nowhere);
    f.window->show();
    QCOMPARE(f.dialogs.messages.size(), 1);
    QCOMPARE(f.dialogs.messages.first().icon, MessageRequest::Icon::Exclamation);
    QVERIFY2(f.dialogs.messages.first().detail.contains(u"does not exist"_s), qPrintable(f.dialogs.messages.first().detail));
    f.window->close();
    QCOMPARE(f.storedPath(), newList);
}

void tst_CommandLine::pdfOnlyReplacesAPdf_data()
{
    QTest::addColumn<QString>("list");        // --list
    QTest::addColumn<QString>("destination"); // --pdf
    QTest::addColumn<QString>("reason");      // empty: the file is written
    QTest::newRow("the list itself") << u"30.txt"_s << u"30.txt"_s << u"30.txt is the buzzword list"_s;
    QTest::newRow("the list through a link") << u"30.txt"_s << u"link-to-list.pdf"_s
                                             << u"link-to-list.pdf is the buzzword list"_s;
    QTest::newRow("the list by another name") << u"30.txt"_s << u"./lists/../30.txt"_s << u"is the buzzword list"_s;
    QTest::newRow("swapped arguments") << u"earlier.pdf"_s << u"30.txt"_s << u"30.txt already exists and is not a PDF"_s;
    QTest::newRow("another text file") << u"30.txt"_s << u"notes.txt"_s << u"notes.txt already exists and is not a PDF"_s;
    QTest::newRow("an empty file") << u"30.txt"_s << u"empty.pdf"_s << u"is not a PDF"_s;
    QTest::newRow("a named pipe") << u"30.txt"_s << u"pipe.pdf"_s << u"pipe.pdf is not a regular file"_s;
    QTest::newRow("a pipe through a link") << u"30.txt"_s << u"link-to-pipe.pdf"_s << u"is not a regular file"_s;
    QTest::newRow("a folder") << u"30.txt"_s << u"lists"_s << u"lists is a folder"_s;
    QTest::newRow("an earlier PDF file") << u"30.txt"_s << u"earlier.pdf"_s << QString();
}

// Only a PDF file is ever replaced by the sheets, also when the names on
// the command line are mixed up; whatever else the name leads to is left as it was.
void tst_CommandLine::pdfOnlyReplacesAPdf()
{
    QFETCH(QString, list);
    QFETCH(QString, destination);
    QFETCH(QString, reason);
    QDir folder(dir.path());
    QVERIFY(folder.mkpath(u"lists"_s));
    QVERIFY(writeBytes(dir.filePath(u"notes.txt"_s), "shopping\r\ndentist\r\n"));
    QVERIFY(writeBytes(dir.filePath(u"empty.pdf"_s), {}));
    QFile::remove(dir.filePath(u"pipe.pdf"_s));
    QVERIFY(::mkfifo(QFile::encodeName(dir.filePath(u"pipe.pdf"_s)).constData(), 0600) == 0);
    QFile::remove(dir.filePath(u"link-to-list.pdf"_s));
    QVERIFY(QFile::link(dir.filePath(u"30.txt"_s), dir.filePath(u"link-to-list.pdf"_s)));
    QFile::remove(dir.filePath(u"link-to-pipe.pdf"_s));
    QVERIFY(QFile::link(dir.filePath(u"pipe.pdf"_s), dir.filePath(u"link-to-pipe.pdf"_s)));
    QFile::remove(dir.filePath(u"earlier.pdf"_s));
    QCOMPARE(run({u"--list"_s, u"30.txt"_s, u"--pdf"_s, u"earlier.pdf"_s}).status, 0);
    const QByteArray earlierPdf = readBytes(dir.filePath(u"earlier.pdf"_s));
    const QByteArray listBytes = readBytes(dir.filePath(u"30.txt"_s));
    // Read only a regular file: opening a pipe would wait for a writer.
    const bool regular = QFileInfo(dir.filePath(destination)).isFile();
    const QByteArray destinationBytes = regular ? readBytes(dir.filePath(destination)) : QByteArray();

    const Run result = run({u"--list"_s, list, u"--pdf"_s, destination});
    if (reason.isEmpty()) {
        QVERIFY2(result.status == 0, qPrintable(result.err));
        QCOMPARE(readPdfWords(dir.filePath(destination)).size(), 1);
        QVERIFY(readBytes(dir.filePath(destination)) != earlierPdf); // new cards
        return;
    }
    QCOMPARE(result.status, 1);
    QVERIFY2(oneLine(result.err) && result.err.contains(reason), qPrintable(result.err));
    QCOMPARE(readBytes(dir.filePath(u"30.txt"_s)), listBytes);
    QCOMPARE(readBytes(dir.filePath(u"earlier.pdf"_s)), earlierPdf);
    struct stat info {};
    QVERIFY(::lstat(QFile::encodeName(dir.filePath(destination)).constData(), &info) == 0);
    if (destination.startsWith(u"link"_s))
        QVERIFY(S_ISLNK(info.st_mode));
    else if (destination == u"pipe.pdf"_s)
        QVERIFY(S_ISFIFO(info.st_mode));
    else if (regular)
        QCOMPARE(readBytes(dir.filePath(destination)), destinationBytes);
    QCOMPARE(QDir(dir.path()).entryList({u"*.pdf.*"_s, u".*.pdf*"_s}, QDir::Files | QDir::Hidden), QStringList());
}

// /dev/null, for an ordinary user as for anyone: a save by rename would
// replace the device by a file wherever the folder let it.
void tst_CommandLine::deviceRefusedForAnOrdinaryUser()
{
    if (::geteuid() != 0)
        QSKIP("needs root to run the program as nobody; as any user the check is the one in pdfOnlyReplacesAPdf");
    // A folder "nobody" may enter, with a list it may read.
    QTemporaryDir open;
    QVERIFY2(open.isValid(), qPrintable(open.errorString()));
    QVERIFY(::chmod(QFile::encodeName(open.path()).constData(), 0755) == 0);
    QVERIFY(writeBytes(open.filePath(u"30.txt"_s), readBytes(dir.filePath(u"30.txt"_s))));
    QVERIFY(::chmod(QFile::encodeName(open.filePath(u"30.txt"_s)).constData(), 0644) == 0);

    QProcess process;
    QProcessEnvironment env;
    env.insert(u"PATH"_s, u"/usr/bin:/bin"_s);
    env.insert(u"HOME"_s, open.path());
    env.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
    env.insert(u"ASAN_OPTIONS"_s, u"detect_leaks=0"_s);
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(open.path());
    const QStringList command =
        asNobody({Program, u"--list"_s, open.filePath(u"30.txt"_s), u"--pdf"_s, u"/dev/null"_s});
    process.start(command.first(), command.mid(1));
    QVERIFY(process.waitForFinished(120000));
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    QCOMPARE(process.exitCode(), 1);
    // Refused by the check, not merely by the permissions of /dev.
    QVERIFY2(err.contains(u"/dev/null is not a regular file"_s), qPrintable(err));
    struct stat info {};
    QVERIFY(::stat("/dev/null", &info) == 0 && S_ISCHR(info.st_mode));
}

// "--pdf -" writes the document to standard output, but not onto a terminal.
void tst_CommandLine::pdfToStandardOutput()
{
    Run result = run({u"--list"_s, u"30.txt"_s, u"--copies"_s, u"2"_s, u"--pdf"_s, u"-"_s});
    QVERIFY2(result.status == 0, qPrintable(result.err));
    QVERIFY(result.outBytes.startsWith("%PDF-"));
    QVERIFY(writeBytes(dir.filePath(u"from-stdout.pdf"_s), result.outBytes));
    QCOMPARE(readPdfWords(dir.filePath(u"from-stdout.pdf"_s)).size(), 2);
    QVERIFY(!QFile::exists(dir.filePath(u"-"_s)));

    // Standard output on a terminal: a pseudo-terminal of the child's own.
    result = run({u"--list"_s, u"30.txt"_s, u"--pdf"_s, u"-"_s}, {}, [] {
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
            ::_exit(99);
        const int terminal = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
        if (terminal < 0 || ::dup2(terminal, STDOUT_FILENO) < 0)
            ::_exit(99);
    });
    QCOMPARE(result.status, 1);
    QVERIFY2(oneLine(result.err) && result.err.contains(u"standard output is a terminal"_s), qPrintable(result.err));
}

// "--pdf - >> list.txt" would append the sheets to the list itself, by any
// name that leads to it.
void tst_CommandLine::pdfToStandardOutputNeverOntoTheList_data()
{
    QTest::addColumn<QString>("output"); // where the shell sends standard output
    QTest::newRow("the list") << u"30.txt"_s;
    QTest::newRow("a symbolic link to it") << u"link.txt"_s;
    QTest::newRow("a hard link to it") << u"second name.txt"_s;
}

void tst_CommandLine::pdfToStandardOutputNeverOntoTheList()
{
    QFETCH(QString, output);
    const QString list = dir.filePath(u"30.txt"_s);
    const QByteArray before = readBytes(list);
    QFile::remove(dir.filePath(u"link.txt"_s));
    QFile::remove(dir.filePath(u"second name.txt"_s));
    QVERIFY(QFile::link(list, dir.filePath(u"link.txt"_s)));
    QCOMPARE(::link(QFile::encodeName(list).constData(), QFile::encodeName(dir.filePath(u"second name.txt"_s)).constData()), 0);
    const Run result = runWithShellArguments(u"--list 30.txt --pdf - >> '%1'"_s.arg(output));
    QCOMPARE(result.status, 1);
    QVERIFY2(oneLine(result.err) && result.err.contains(u"standard output is the list file 30.txt"_s),
             qPrintable(result.err));
    QCOMPARE(readBytes(list), before);
    QFile::remove(dir.filePath(u"second name.txt"_s)); // the other tests' list has one name
}

// The remembered location means the same file to the command line as to the
// window: "~" is the home folder, and a relative location is refused by both,
// each pointing at its own way out.
void tst_CommandLine::storedLocationReadAsTheWindowReadsIt()
{
    const QString settingsFile = dir.filePath(u"config/Quibbleton/Quibbleton.conf"_s);
    const auto store = [&](const QString &location) {
        QSettings settings(settingsFile, QSettings::IniFormat);
        settings.setValue(u"Config/Buzzword Path"_s, location);
    };
    store(u"~/30.txt"_s);
    Run result = run({u"--pdf"_s, u"home.pdf"_s}, {u"HOME="_s + dir.path()});
    QVERIFY2(result.status == 0, qPrintable(result.err));
    QCOMPARE(readPdfWords(dir.filePath(u"home.pdf"_s)).size(), 1);

    store(u"30.txt"_s); // there is such a file in the working folder: still refused
    result = run({u"--pdf"_s, u"relative.pdf"_s});
    QFile::remove(settingsFile);
    QCOMPARE(result.status, 1);
    // The command line names its own way out, never a button of the window.
    QVERIFY2(oneLine(result.err) && result.err.contains(u"\u201c30.txt\u201d"_s)
                 && result.err.contains(u"is not a full path"_s) && result.err.contains(u"--list FILE"_s)
                 && !result.err.contains(u"button"_s) && !result.err.contains(u"\u201c...\u201d"_s),
             qPrintable(result.err));
    QVERIFY(!QFile::exists(dir.filePath(u"relative.pdf"_s)));
    const QString sentence = notAFullPathText(u"30.txt"_s);

    MainWindowFixture f;
    f.storePath(u"30.txt"_s);
    f.start();
    QCOMPARE(shownEntryCount(*f.window), 0);
    f.find<QLineEdit>("txtAdd")->setText(u"Synergy"_s);
    f.window->btnAdd_Click();
    QCOMPARE(f.dialogs.messages.size(), 1);
    QCOMPARE(f.dialogs.messages.first().detail, sentence);
}

void tst_CommandLine::windowSystemChosen_data()
{
    QTest::addColumn<QString>("platforms");
    QTest::addColumn<bool>("x11");
    QTest::addColumn<bool>("wayland");
    QTest::addColumn<bool>("within");
    QTest::newRow("nothing") << QString() << false << false << false;
    QTest::newRow("X11 display") << QString() << true << false << true;
    QTest::newRow("Wayland display") << QString() << false << true << true;
    QTest::newRow("xcb without its display") << u"xcb"_s << false << true << false;
    QTest::newRow("xcb") << u"xcb"_s << true << false << true;
    QTest::newRow("wayland without its display") << u"wayland"_s << true << false << false;
    QTest::newRow("wayland-egl") << u"wayland-egl"_s << false << true << true;
    QTest::newRow("wayland, then xcb") << u"wayland;xcb"_s << true << false << true;
    QTest::newRow("xcb with options") << u"xcb:nograb"_s << true << false << true;
    QTest::newRow("offscreen") << u"offscreen"_s << false << false << true;
    QTest::newRow("vnc") << u"vnc:size=800x600"_s << false << false << true;
}

void tst_CommandLine::windowSystemChosen()
{
    QFETCH(QString, platforms);
    QFETCH(bool, x11);
    QFETCH(bool, wayland);
    QFETCH(bool, within);
    QCOMPARE(windowSystemWithin(platforms, x11, wayland), within);
}

void tst_CommandLine::windowWithoutDisplayRefusedInOneLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::newRow("no display at all") << QStringList() << QStringList();
    QTest::newRow("a list file, no display") << QStringList{u"30.txt"_s} << QStringList();
    QTest::newRow("xcb chosen, only Wayland") << QStringList{u"-platform"_s, u"xcb"_s}
                                              << QStringList{u"WAYLAND_DISPLAY=wayland-quibbleton-none"_s};
}

// Not Qt's abort with its advice to reinstall: one line that says what is
// missing and what works without it.
void tst_CommandLine::windowWithoutDisplayRefusedInOneLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    const Run result = run(arguments, environment);
    QCOMPARE(result.status, 1);
    QCOMPARE(result.out, QString());
    QVERIFY2(oneLine(result.err) && result.err.startsWith(u"quibbleton: "_s) && result.err.contains(u"display"_s)
                 && result.err.contains(u"--pdf"_s),
             qPrintable(result.err));
}

// Phrases in scripts the sheet's face has no tables for (Hebrew, Devanagari,
// Tamil, Bengali, Khmer, Myanmar, ...) and emoji come from fallback faces:
// the sheets are saved, and Qt's notes on each face it fell back from (ten
// lines and more of "OpenType support missing for ...") stay off standard error.
void tst_CommandLine::fontFallbackNoticesStayOffTheTerminal()
{
    QStringList entries = phrases(24);
    entries += {u"\u05E1\u05D9\u05E0\u05E8\u05D2\u05D9\u05D4"_s, u"\u0938\u093F\u0928\u0930\u094D\u091C\u0940"_s,
                u"\u0BA4\u0BAE\u0BBF\u0BB4\u0BCD"_s, u"\u0995\u09CD\u09B7\u09AE\u09A4\u09BE"_s,
                u"\u1781\u17D2\u1798\u17C2\u179A"_s, u"\u1019\u103C\u1014\u103A\u1019\u102C"_s,
                u"Rocket \U0001F680 launch"_s, u"\U0001F4C8 Growth"_s};
    writeList(u"scripts.txt"_s, entries);
    QFile::remove(dir.filePath(u"scripts.pdf"_s));
    const Run result = run({u"--list"_s, u"scripts.txt"_s, u"--copies"_s, u"3"_s, u"--pdf"_s, u"scripts.pdf"_s});
    QVERIFY2(result.status == 0, qPrintable(result.err));
    QCOMPARE(readPdfWords(dir.filePath(u"scripts.pdf"_s)).size(), 3);
    QCOMPARE(result.err, QString());
}

// Help and version on a full disk: the run fails and says why.
void tst_CommandLine::answerThatCannotBeWrittenFails()
{
    for (const QString &option : {u"--help"_s, u"--version"_s}) {
        QProcess process;
        process.setStandardOutputFile(u"/dev/full"_s);
        process.start(Program, {option});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 1);
        const QString err = QString::fromLocal8Bit(process.readAllStandardError());
        QCOMPARE(err, u"quibbleton: write error: %1\n"_s.arg(QString::fromLocal8Bit(std::strerror(ENOSPC))));
    }
}

// File names whose bytes are not UTF-8 (Latin-1 names from older disks) are
// used as given: the list is read from that very file, and the PDF file is
// written under exactly those bytes, replacing an earlier PDF there with its
// permissions kept, and leaving nothing else behind.
void tst_CommandLine::fileNamesAsBytesUsedAsGiven()
{
    QDir folder(dir.filePath(u"bytes"_s));
    QVERIFY(freshFolder(folder.path()) && folder.mkpath(u"latin\xe9"_s)); // a UTF-8 name, for contrast
    const QByteArray here = QFile::encodeName(folder.path()) + '/';
    // Words of no other list here, so that finding them shows which file was read.
    const QStringList words{u"Quarterly"_s, u"Onboarding"_s, u"Headcount"_s, u"Mindshare"_s, u"Flywheel"_s,
                            u"Bluesky"_s,   u"Wheelhouse"_s, u"Lowhanging"_s, u"Boilerplate"_s, u"Ballpark"_s,
                            u"Bottleneck"_s, u"Circleback"_s, u"Crowdsource"_s, u"Datadriven"_s, u"Dovetail"_s,
                            u"Evergreen"_s, u"Gamechanger"_s, u"Hardstop"_s, u"Heavylift"_s, u"Leadership"_s,
                            u"Moonshot"_s,  u"Netnet"_s,     u"Northstar"_s, u"Oversight"_s, u"Paradigmatic"_s};
    QVERIFY(writeBytesAt(here + "list\xe9.txt", words.join(u"\r\n"_s).toUtf8()));

    const auto pagesOf = [&](const QByteArray &pdf) {
        // pdftotext names files by text: read through a second, plain name.
        const QByteArray plain = here + "read-back.pdf";
        ::unlink(plain.constData());
        if (::link((here + pdf).constData(), plain.constData()) != 0)
            return QList<PdfPage>();
        const QList<PdfPage> pages = readPdfWords(QFile::decodeName(plain));
        ::unlink(plain.constData());
        return pages;
    };
    const auto wordsFromTheList = [&](const QList<PdfPage> &pages) {
        for (const PdfPage &page : pages) {
            const SheetCheck check = checkSheet(page, QRectF(QPointF(0, 0), page.size), u"Quibbleton"_s, {});
            if (!check.failure.isEmpty() || check.cards.size() != 4)
                return false;
            for (const QStringList &card : check.cards) {
                if (card.size() != 24 || !std::all_of(card.begin(), card.end(), [&](const QString &w) { return words.contains(w); }))
                    return false;
            }
        }
        return !pages.isEmpty();
    };

    Run result = runWithShellArguments(u"--list $'list\\xe9.txt' --copies 2 --pdf $'cards\\xe9.pdf'"_s, u"bytes"_s);
    QVERIFY2(result.status == 0, qPrintable(result.err));
    QCOMPARE(result.err, QString());
    QCOMPARE(folderBytes(folder.path()).keys(), (QList<QByteArray>{"cards\xe9.pdf", "latin\xc3\xa9", "list\xe9.txt"}));
    QList<PdfPage> pages = pagesOf("cards\xe9.pdf");
    QCOMPARE(pages.size(), 2);
    QVERIFY(wordsFromTheList(pages));

    // An earlier PDF file is replaced, keeping its permissions; a folder named by bytes is written into.
    const QByteArray earlier = bytesAt(here + "cards\xe9.pdf");
    QVERIFY(::chmod((here + "cards\xe9.pdf").constData(), 0640) == 0);
    QVERIFY(::mkdir((here + "old\xe9").constData(), 0755) == 0);
    result = runWithShellArguments(u"--list $'list\\xe9.txt' --pdf $'cards\\xe9.pdf'"_s, u"bytes"_s);
    QVERIFY2(result.status == 0, qPrintable(result.err));
    QVERIFY(bytesAt(here + "cards\xe9.pdf") != earlier);
    struct stat info {};
    QVERIFY(::stat((here + "cards\xe9.pdf").constData(), &info) == 0);
    QCOMPARE(info.st_mode & 07777, 0640u);
    QCOMPARE(pagesOf("cards\xe9.pdf").size(), 1);
    result = runWithShellArguments(u"--list \"$PWD\"/$'list\\xe9.txt' --pdf $'old\\xe9/in.pdf'"_s, u"bytes"_s);
    QVERIFY2(result.status == 0, qPrintable(result.err));
    QVERIFY(wordsFromTheList(pagesOf("old\xe9/in.pdf")));
    QCOMPARE(folderBytes(folder.path()).keys(),
             (QList<QByteArray>{"cards\xe9.pdf", "latin\xc3\xa9", "list\xe9.txt", "old\xe9"}));

    // A link is followed: the PDF file it leads to is replaced, the link stays.
    QVERIFY(::symlink("../cards\xe9.pdf", (here + "old\xe9/link\xe9.pdf").constData()) == 0);
    const QByteArray linked = bytesAt(here + "cards\xe9.pdf");
    result = runWithShellArguments(u"--list $'list\\xe9.txt' --pdf $'old\\xe9/link\\xe9.pdf'"_s, u"bytes"_s);
    QVERIFY2(result.status == 0, qPrintable(result.err));
    QCOMPARE(folderBytes(here + "old\xe9").value("link\xe9.pdf"), "<link to ../cards\xe9.pdf>");
    QVERIFY(bytesAt(here + "cards\xe9.pdf") != linked);
    QCOMPARE(pagesOf("cards\xe9.pdf").size(), 1);
}

void tst_CommandLine::fileNamesAsBytesRefused_data()
{
    QTest::addColumn<QString>("arguments"); // as bash reads them
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reason");    // on the one line, the odd bytes escaped

    const QString list = u"--list $'list\\xe9.txt'"_s;
    QTest::newRow("a text file") << list + u" --pdf $'notes\\xe9.txt'"_s << 1
                                 << u"notes\\xE9.txt already exists and is not a PDF file"_s;
    QTest::newRow("the list itself") << list + u" --pdf $'list\\xe9.txt'"_s << 1
                                     << u"list\\xE9.txt is the buzzword list"_s;
    QTest::newRow("the list through a link") << list + u" --pdf $'link\\xe9.pdf'"_s << 1
                                             << u"link\\xE9.pdf is the buzzword list"_s;
    QTest::newRow("the list through a link, as the list") << u"--list $'link\\xe9.pdf' --pdf $'list\\xe9.txt'"_s << 1
                                                          << u"list\\xE9.txt is the buzzword list"_s;
    QTest::newRow("a pipe") << list + u" --pdf $'pipe\\xe9'"_s << 1 << u"pipe\\xE9 is not a regular file"_s;
    QTest::newRow("a folder") << list + u" --pdf $'folder\\xe9'"_s << 1 << u"folder\\xE9 is a folder"_s;
    QTest::newRow("a missing folder") << list + u" --pdf $'gone\\xe9/cards.pdf'"_s << 1
                                      << u"gone\\xE9/cards.pdf cannot be written: not found"_s;
    QTest::newRow("missing list") << u"--list $'gone\\xe9.txt' --pdf out.pdf"_s << 1
                                  << u"gone\\xE9.txt: no such list file"_s;
    QTest::newRow("list is a folder") << u"--list $'folder\\xe9' --pdf out.pdf"_s << 1
                                      << u"folder\\xE9: the list cannot be read: folder\\xE9 is a folder, not a file."_s;
    QTest::newRow("list is a pipe") << u"--list $'pipe\\xe9' --pdf out.pdf"_s << 1
                                    << u"pipe\\xE9: the list cannot be read: pipe\\xE9 is not a regular file"_s;
    QTest::newRow("list is a PDF") << u"--list $'earlier\\xe9.pdf' --pdf out.pdf"_s << 1
                                   << u"earlier\\xE9.pdf is not a text file (it is a PDF document)"_s;
    QTest::newRow("list too short") << u"--list $'notes\\xe9.txt' --pdf out.pdf"_s << 1
                                    << u"notes\\xE9.txt: 2 different phrases"_s;
    // The window keeps, watches and saves its list by a text name.
    QTest::newRow("the window's list file") << u"$'list\\xe9.txt'"_s << 1
                                            << u"cannot use the file name 'list\\xE9.txt'"_s;
    QTest::newRow("an argument quoted") << list + u" --pdf out.pdf $'stray\\xe9.txt'"_s << 2
                                        << u"not 'stray\\xE9.txt'"_s;
}

// Whatever a name given as bytes leads to, only a PDF file is replaced by it
// and only a list is read from it, as for any name: the folder is left byte
// for byte, and the one line that says why shows the name with its odd bytes
// escaped, never as raw bytes on a UTF-8 terminal.
void tst_CommandLine::fileNamesAsBytesRefused()
{
    QFETCH(QString, arguments);
    QFETCH(int, status);
    QFETCH(QString, reason);
    QDir folder(dir.filePath(u"bytes"_s));
    QVERIFY(freshFolder(folder.path()));
    const QByteArray here = QFile::encodeName(folder.path()) + '/';
    QVERIFY(writeBytesAt(here + "list\xe9.txt", readBytes(dir.filePath(u"30.txt"_s))));
    QVERIFY(writeBytesAt(here + "notes\xe9.txt", "shopping\r\ndentist\r\n"));
    QVERIFY(writeBytesAt(here + "earlier\xe9.pdf", "%PDF-1.4\n% an earlier file\n"));
    QVERIFY(::symlink("list\xe9.txt", (here + "link\xe9.pdf").constData()) == 0);
    QVERIFY(::mkfifo((here + "pipe\xe9").constData(), 0600) == 0);
    QVERIFY(::mkdir((here + "folder\xe9").constData(), 0755) == 0);
    const QMap<QByteArray, QByteArray> before = folderBytes(folder.path());

    const Run result = runWithShellArguments(arguments, u"bytes"_s);
    QVERIFY2(result.status == status, qPrintable(u"status %1: %2"_s.arg(result.status).arg(result.err)));
    QCOMPARE(result.out, QString());
    QVERIFY2(result.err.section(u'\n', 0, 0).contains(reason), qPrintable(result.err));
    QVERIFY2(status == 2 || oneLine(result.err), qPrintable(result.err));
    // Only UTF-8 on standard error: no byte was written raw.
    QVERIFY2(!result.err.contains(QChar::ReplacementCharacter), qPrintable(result.err));
    QCOMPARE(folderBytes(folder.path()), before);
}

// The disk fills up part-way through a file named by bytes: the earlier PDF
// file under that name stays as it was, and nothing is left beside it.
void tst_CommandLine::fileNameAsBytesOnAFullDisk()
{
    QDir folder(dir.filePath(u"bytes"_s));
    QVERIFY(freshFolder(folder.path()));
    const QByteArray here = QFile::encodeName(folder.path()) + '/';
    QVERIFY(writeBytesAt(here + "cards\xe9.pdf", "%PDF-1.4\n% an earlier file\n"));
    const QMap<QByteArray, QByteArray> before = folderBytes(folder.path());

    const Run result = runWithShellArguments(u"--list ../30.txt --copies 1000 --pdf $'cards\\xe9.pdf'"_s, u"bytes"_s, [] {
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of ending the program
        const rlimit limit{64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    QCOMPARE(result.status, 1);
    QVERIFY2(oneLine(result.err) && result.err.contains(u"cards\\xE9.pdf was not written: the file is too large"_s),
             qPrintable(result.err));
    QCOMPARE(folderBytes(folder.path()), before);
}

// For an ordinary user, a name given as bytes replaces nothing that is not
// theirs: not a PDF file of someone else's in a folder all may write in, not
// a device a link leads to, and nothing is made in a read-only folder.
void tst_CommandLine::fileNamesAsBytesForAnOrdinaryUser()
{
    if (::geteuid() != 0)
        QSKIP("needs root to run the program as nobody");
    QTemporaryDir open; // a folder "nobody" may enter
    QVERIFY2(open.isValid(), qPrintable(open.errorString()));
    const QByteArray here = QFile::encodeName(open.path()) + '/';
    // What QTemporaryDir cannot remove: names that are not UTF-8.
    const auto removeAll = qScopeGuard([&] {
        std::error_code failure;
        std::filesystem::remove_all(here.toStdString(), failure);
    });
    QVERIFY(::chmod(here.constData(), 0755) == 0);
    QVERIFY(writeBytesAt(here + "list\xe9.txt", readBytes(dir.filePath(u"30.txt"_s))));
    QVERIFY(::mkdir((here + "shared\xe9").constData(), 0777) == 0 && ::chmod((here + "shared\xe9").constData(), 0777) == 0);
    QVERIFY(writeBytesAt(here + "shared\xe9/root\xe9.pdf", "%PDF-1.4\n% root's own\n"));
    QVERIFY(::mkdir((here + "read-only\xe9").constData(), 0555) == 0);
    QVERIFY(::symlink("/dev/null", (here + "null\xe9.pdf").constData()) == 0);
    const QMap<QByteArray, QByteArray> before = folderBytes(here + "shared\xe9");

    const struct
    {
        const char *destination; // as bash reads it
        const char *reason;
    } cases[] = {
        {"$'shared\\xe9/root\\xe9.pdf'", "shared\\xE9/root\\xE9.pdf cannot be written: permission denied"},
        {"$'read-only\\xe9/cards\\xe9.pdf'", "read-only\\xE9/cards\\xE9.pdf cannot be written: permission denied"},
        {"$'null\\xe9.pdf'", "null\\xE9.pdf is not a regular file"},
    };
    for (const auto &c : cases) {
        QProcess process;
        QProcessEnvironment env;
        env.insert(u"PATH"_s, u"/usr/bin:/bin"_s);
        env.insert(u"HOME"_s, open.path());
        env.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
        env.insert(u"ASAN_OPTIONS"_s, u"detect_leaks=0"_s);
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(open.path());
        // bash gives the names as bytes; the program runs as nobody, named by "$@".
        process.start(u"bash"_s, QStringList{u"-c"_s,
                                             u"exec \"$@\" --list $'list\\xe9.txt' --pdf "_s
                                                 + QString::fromLatin1(c.destination),
                                             u"bash"_s}
                                     + asNobody({Program}));
        QVERIFY(process.waitForFinished(120000));
        const QString err = QString::fromLocal8Bit(process.readAllStandardError());
        QCOMPARE(process.exitCode(), 1);
        QVERIFY2(oneLine(err) && err.contains(QString::fromLatin1(c.reason)), qPrintable(err));
    }
    QCOMPARE(folderBytes(here + "shared\xe9"), before);
    struct stat info {};
    QVERIFY(::stat((here + "shared\xe9/root\xe9.pdf").constData(), &info) == 0 && info.st_uid == 0);
    QCOMPARE(folderBytes(here + "read-only\xe9").size(), 0);
    QVERIFY(::lstat((here + "null\xe9.pdf").constData(), &info) == 0 && S_ISLNK(info.st_mode));
    QVERIFY(::stat("/dev/null", &info) == 0 && S_ISCHR(info.st_mode));
}

QTEST_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
