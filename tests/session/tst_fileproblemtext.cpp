// The sentence a user reads for each way a file cannot be the list: the file
// named as given, the system's reason in plain words, and what the lower
// layers only say as kinds (a format, a size, the journal's folder).
#include "session/fileproblemtext.h"

#include <QtTest>

#include <cerrno>

using namespace Qt::StringLiterals;

// A data-driven Qt test: each _data function builds a table of rows, and its partner slot runs
// once per row, fetching that row's columns by name.
class tst_FileProblemText : public QObject
{
    Q_OBJECT
private slots:
    void listProblems_data();
    void listProblems();
    void folderFailures_data();
    void folderFailures();
};

void tst_FileProblemText::listProblems_data()
{
    using Kind = ListFileProblem::Kind;
    using Format = ListFileProblem::Format;
    // Each row pairs a problem with the exact sentence expected from listProblemText; the
    // comparison is whole-string, so a changed comma or quote fails the row.
    QTest::addColumn<ListFileProblem>("problem");
    QTest::addColumn<QString>("sentence");
    // Builds a problem through ListFileProblem::of; rows that leave out the system error pass 0,
    // and rows given an errno expect the system's reason in words, such as EACCES read as
    // “permission denied”.
    const auto problem = [](Kind kind, const QString &path, int systemError = 0) {
        return ListFileProblem::of(kind, path, systemError);
    };
    // Every not-text row uses the same path and differs only in format and description, so the
    // three rows check just the part in parentheses: a fixed kind name, a binary fallback, or the
    // system's own description quoted.
    const auto notText = [&](Format format, const QString &description = {}) {
        ListFileProblem result = problem(Kind::NotText, u"/w/cards.pdf"_s);
        result.format = format;
        result.description = description;
        return result;
    };
    ListFileProblem tooLarge = problem(Kind::ListTooLarge, u"/w/Buzzwords.txt"_s);
    // 64 MiB plus half a MiB: 67108864 + 524288 = 67633152 bytes, which the sentence must show as
    // 64.5 MiB, one decimal above the 64 MiB limit.
    tooLarge.size = 64 * 1024 * 1024 + 1024 * 1024 / 2;
    ListFileProblem journal = problem(Kind::JournalFailed, u"/shared/Buzzwords.txt"_s, ENOSPC);
    // The journal sentence names two paths: the list that was not written and this folder where
    // the copy could not be kept, with ENOSPC worded as “disk full”.
    journal.otherPath = u"/home/lee/.local/share/Quibbleton/unfinished saves"_s;

    // A default-constructed problem stands for no problem and must give an empty sentence, not a
    // generic one.
    QTest::newRow("none") << ListFileProblem{} << QString();
    QTest::newRow("folder") << problem(Kind::Folder, u"/w/lists"_s) << u"/w/lists is a folder, not a file."_s;
    QTest::newRow("pipe") << problem(Kind::DeviceOrPipe, u"/w/fifo"_s)
                          << u"/w/fifo is not a regular file (it is a device or a pipe), so it is not used as a list."_s;
    QTest::newRow("too large to read") << problem(Kind::TooLarge, u"/w/big.txt"_s)
                                       << u"/w/big.txt is larger than 64 MiB, too large for a buzzword list."_s;
    QTest::newRow("a PDF") << notText(Format::Pdf)
                           << u"/w/cards.pdf is not a text file (it is a PDF document), so it is not used as a list."_s;
    QTest::newRow("binary") << notText(Format::Unknown)
                            << u"/w/cards.pdf is not a text file (it holds binary data), so it is not used as a list."_s;
    QTest::newRow("described") << notText(Format::Described, u"SQLite 3.x database"_s)
                               << u"/w/cards.pdf is not a text file (the system calls it “SQLite 3.x database”), so it is not used as a list."_s;
    QTest::newRow("read-only") << problem(Kind::ReadOnly, u"/w/Buzzwords.txt"_s) << u"/w/Buzzwords.txt is read-only."_s;
    QTest::newRow("missing folder") << problem(Kind::MissingFolder, u"/media/stick"_s)
                                    << u"The folder /media/stick does not exist."_s;
    QTest::newRow("cannot open") << problem(Kind::CannotOpen, u"/w/Buzzwords.txt"_s, EACCES)
                                 << u"/w/Buzzwords.txt could not be opened (permission denied)."_s;
    QTest::newRow("failed part-way") << problem(Kind::ReadFailedPartWay, u"/w/Buzzwords.txt"_s, EIO)
                                     << u"Reading /w/Buzzwords.txt failed part-way (input/output error)."_s;
    QTest::newRow("kept changing") << problem(Kind::KeptChanging, u"/w/Buzzwords.txt"_s)
                                   << u"/w/Buzzwords.txt kept changing while it was read."_s;
    // An empty path is its own kind; the sentence then names no file at all.
    QTest::newRow("no path") << problem(Kind::NoPath, {}) << u"No file is set for the buzzword list."_s;
    QTest::newRow("cannot create") << problem(Kind::CannotCreate, u"/w/ro/Buzzwords.txt"_s, EACCES)
                                   << u"/w/ro/Buzzwords.txt could not be created (permission denied)."_s;
    QTest::newRow("cannot write") << problem(Kind::CannotWrite, u"/w/Buzzwords.txt"_s, ENOSPC)
                                  << u"/w/Buzzwords.txt could not be written (disk full)."_s;
    QTest::newRow("list too large") << tooLarge
                                    << u"The list would take 64.5 MiB in /w/Buzzwords.txt, more than the 64 MiB a buzzword "
                                       "list may have, so it is not saved. Remove some entries."_s;
    QTest::newRow("journal failed")
        << journal
        << u"/shared/Buzzwords.txt was not written: a copy of the change could not first be kept in "
           "/home/lee/.local/share/Quibbleton/unfinished saves (disk full), and without it a crash could leave the "
           "list half written."_s;
    // The sentence for a file left alone after the user declined to replace it; the list session
    // test looks for these words too.
    QTest::newRow("kept as it is") << problem(Kind::KeptAsItIs, u"/w/notes.txt"_s)
                                   << u"/w/notes.txt was kept as it is, so this change is not saved there."_s;
}

void tst_FileProblemText::listProblems()
{
    QFETCH(ListFileProblem, problem);
    QFETCH(QString, sentence);
    // Runs once per row above; QCOMPARE prints both strings when they differ, so a failing row
    // shows the sentence produced.
    QCOMPARE(listProblemText(problem), sentence);
}

void tst_FileProblemText::folderFailures_data()
{
    // A FolderFailure is built with braces: kind, path, then an optional errno; only the creation
    // row gives one, and only its sentence has a reason in parentheses.
    QTest::addColumn<FolderFailure>("failure");
    QTest::addColumn<QString>("sentence");
    // As with list problems, the empty value maps to an empty string.
    QTest::newRow("none") << FolderFailure{} << QString();
    QTest::newRow("a file in the way") << FolderFailure{FolderFailure::Kind::NotAFolder, u"/home/lee/.local"_s}
                                       << u"/home/lee/.local is not a folder."_s;
    QTest::newRow("home not writable") << FolderFailure{FolderFailure::Kind::CannotCreate, u"/home/lee/.local"_s, EACCES}
                                       << u"The folder /home/lee/.local could not be created (permission denied)."_s;
}

void tst_FileProblemText::folderFailures()
{
    QFETCH(FolderFailure, failure);
    QFETCH(QString, sentence);
    QCOMPARE(folderFailureText(failure), sentence);
}

QTEST_GUILESS_MAIN(tst_FileProblemText)
#include "tst_fileproblemtext.moc"
