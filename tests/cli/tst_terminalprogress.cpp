// The progress of a long run of sheets on a terminal: "sheet N of M" on
// standard error, written over on one line and cleared at the end; only when
// standard error is a terminal and the run goes on for over a second. The
// program gets a terminal of its own from script(1).
#include "cli/programrun.h"

#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

class tst_TerminalProgress : public CommandLineTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void longRunCountsSheetsOnTheTerminal();
    void nothingWhenStandardErrorIsRedirected();
};

namespace {

const QRegularExpression ShownSheet(u"\rsheet (\\d+) of 1000"_s);
const QString Cleared = u"\r\x1b[K"_s;

bool startsAsPdf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
}

} // namespace

void tst_TerminalProgress::initTestCase()
{
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    QVERIFY2(!QStandardPaths::findExecutable(u"script"_s).isEmpty(), "script(1), of util-linux, is needed");
    QStringList entries;
    for (int i = 1; i <= 30; ++i)
        entries.append(u"Phrase %1"_s.arg(i));
    writeList(u"30.txt"_s, entries);
}

// 1000 sheets into a PDF file take well over a second: the sheet in hand
// shows, counting up, and the line is cleared when the file is there.
void tst_TerminalProgress::longRunCountsSheetsOnTheTerminal()
{
    const Run result = runOnTerminal({u"--list"_s, u"30.txt"_s, u"--copies"_s, u"1000"_s, u"--pdf"_s, u"long.pdf"_s});
    QVERIFY2(result.status == 0, qPrintable(result.err + result.out));
    QList<int> shown;
    for (const QRegularExpressionMatch &match : ShownSheet.globalMatch(result.out))
        shown.append(match.captured(1).toInt());
    const QByteArray seen = result.outBytes.toPercentEncoding(" ");
    QVERIFY2(!shown.isEmpty(), seen.constData());
    QVERIFY2(std::is_sorted(shown.cbegin(), shown.cend()) && shown.first() >= 1 && shown.last() <= 1000,
             seen.constData());
    QVERIFY2(result.out.endsWith(Cleared), "the last line was left on the terminal");
    // Nothing but the line written over and its clearing.
    QString rest = result.out;
    rest.remove(ShownSheet).remove(Cleared);
    QCOMPARE(rest, QString());
    QVERIFY(startsAsPdf(dir.filePath(u"long.pdf"_s)));
}

// Standard error sent to a file: not a character of progress, there or on the terminal.
void tst_TerminalProgress::nothingWhenStandardErrorIsRedirected()
{
    QFile::remove(dir.filePath(u"err.txt"_s));
    const Run result = runOnTerminal({u"--list"_s, u"30.txt"_s, u"--copies"_s, u"1000"_s, u"--pdf"_s, u"quiet.pdf"_s},
                                     u"2>err.txt"_s);
    QVERIFY2(result.status == 0, qPrintable(result.err + result.out));
    QCOMPARE(result.out, QString());
    QFile err(dir.filePath(u"err.txt"_s));
    QVERIFY(err.open(QIODevice::ReadOnly));
    QCOMPARE(err.readAll(), QByteArray());
    QVERIFY(startsAsPdf(dir.filePath(u"quiet.pdf"_s)));
}

QTEST_GUILESS_MAIN(tst_TerminalProgress)
#include "tst_terminalprogress.moc"
