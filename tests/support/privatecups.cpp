/*
 * Runs a private CUPS scheduler in its own temporary folder for print tests: a shell script starts
 * and stops it and adds queues, and the CUPS command-line tools do the rest. The constructor
 * points this process's CUPS client at the folder before any print call; start() or startEmpty()
 * then runs the script, applies the environment lines it prints, and records the queues lpstat
 * reports. m_running, m_queues and m_default carry the scheduler's state between calls, and each
 * failing call leaves its reason in m_lastError. Printed jobs appear as PDF files, with .job side
 * files, in the folder's out subfolder.
 */
#include "support/privatecups.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <sys/types.h>

using namespace Qt::StringLiterals;

namespace {

// The socket is DIR/run/cups.sock, and a socket path has at most 107 bytes.
constexpr qsizetype MaxFolderLength = 92;

QString scriptPath()
{
    return QStringLiteral(QUIBBLETON_PRIVATE_CUPS_SCRIPT);
}

// lpadmin, cupsaccept and cupsreject are in /usr/sbin, off an ordinary user's PATH.
QString findTool(const QString &name)
{
    QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(name, {u"/usr/sbin"_s, u"/sbin"_s});
    return path;
}

QString newFolder()
{
    QString base = QDir::tempPath();
    // Falls back to /tmp when the temp path plus the folder name would pass MaxFolderLength; e.g.
    // a 70-character temp path gives 94, over 92.
    if (base.size() + 24 > MaxFolderLength)
        base = u"/tmp"_s;
    QTemporaryDir dir(base + u"/quibbleton-cups-XXXXXX"_s);
    if (!dir.isValid())
        return {};
    dir.setAutoRemove(false); // the script removes it when it stops the scheduler
    return dir.path();
}

int jobIdOf(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    // The job id is the part of the file name before the first hyphen, e.g. "12-sheet.pdf" gives
    // 12; a name without a hyphen is taken whole, and text that is not a number gives 0.
    return name.left(name.indexOf(u'-')).toInt();
}

QStringList nonEmptyLines(const QByteArray &text)
{
    QStringList lines = QString::fromLocal8Bit(text).split(u'\n');
    lines.removeAll(QString());
    return lines;
}

} // namespace

PrivateCups::PrivateCups() : m_dir(newFolder())
{
    // Before anything in this process asks CUPS: a request made before start()
    // then finds no server instead of the machine's own one.
    const QString root = m_dir.isEmpty() ? u"/nonexistent"_s : m_dir;
    qputenv("CUPS_SERVER", (root + u"/run/cups.sock"_s).toLocal8Bit());
    qputenv("CUPS_SERVERROOT", root.toLocal8Bit());
    // Either variable could otherwise name a system queue as the default; setDefault sets LPDEST
    // again for a private queue.
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
}

PrivateCups::~PrivateCups()
{
    stop();
    // Never started (a skipped test): the empty folder made for it.
    if (!m_dir.isEmpty())
        QDir().rmdir(m_dir);
}

QString PrivateCups::missingTools()
{
    QStringList missing;
    if (!QFile::exists(u"/usr/sbin/cupsd"_s))
        missing.append(u"cupsd (package cups)"_s);
    for (const QString &tool : {u"lpadmin"_s, u"cupsaccept"_s, u"cupsreject"_s, u"cupsdisable"_s, u"cupsenable"_s,
                                u"lpstat"_s}) {
        if (findTool(tool).isEmpty())
            missing.append(tool + u" (package cups-client)"_s);
    }
    if (!QFile::exists(scriptPath()))
        missing.append(scriptPath());
    return missing.join(u", "_s);
}

QString PrivateCups::whyPrintTestsCannotRun()
{
    if (const QString missing = missingTools(); !missing.isEmpty())
        return u"No private print server without: "_s + missing + u" (see scripts/setup.sh test)"_s;
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        return u"Printed sheets cannot be read back without pdftotext (package poppler-utils)"_s;
    return {};
}

bool PrivateCups::reset()
{
    // Anything but exactly the one default queue restarts the scheduler; otherwise that queue is
    // only made default and accepting again, undoing what a test may have changed.
    if (m_queues != QStringList{DefaultQueue}) {
        if (!start())
            return false;
    } else if (!setDefault(DefaultQueue) || !accept(DefaultQueue)) {
        return false;
    }
    // Left-over output is removed in both cases, so waitForJobs and noJobArrives count only the
    // jobs that come after.
    clearPrintedJobs();
    return true;
}

bool PrivateCups::noJobArrives(std::chrono::milliseconds quiet)
{
    // Waits the whole quiet time while processing events, then looks once; any PDF in the output
    // folder by then counts as a job.
    QTest::qWait(int(quiet.count()));
    const QStringList jobs = printedJobs();
    if (!jobs.isEmpty())
        qWarning().noquote() << "Printed all the same:" << jobs.join(u' ');
    return jobs.isEmpty();
}

bool PrivateCups::runScript(const QStringList &arguments, QByteArray *output)
{
    QProcess script;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"PRIVATE_CUPS_OWNER"_s, QString::number(QCoreApplication::applicationPid()));
    script.setProcessEnvironment(environment);
    script.start(u"/bin/sh"_s, QStringList{scriptPath()} + arguments);
    // Each script call gets 30 s; a hang is killed and reported as a timeout, without its output
    // being read.
    if (!script.waitForFinished(30000)) {
        script.kill();
        script.waitForFinished();
        m_lastError = u"private-cups.sh %1 did not finish in 30 s"_s.arg(arguments.join(u' '));
        return false;
    }
    if (output)
        *output = script.readAllStandardOutput();
    if (script.exitStatus() != QProcess::NormalExit || script.exitCode() != 0) {
        m_lastError = u"private-cups.sh %1 failed: %2"_s.arg(arguments.join(u' '),
                                                              QString::fromLocal8Bit(script.readAllStandardError()));
        return false;
    }
    return true;
}

bool PrivateCups::runTool(const QString &tool, const QStringList &arguments, QByteArray *output) const
{
    const QString path = findTool(tool);
    if (path.isEmpty()) {
        m_lastError = tool + u" is not installed"_s;
        return false;
    }
    QProcess process;
    process.start(path, arguments);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        m_lastError = u"%1 %2 did not finish in 30 s"_s.arg(tool, arguments.join(u' '));
        return false;
    }
    if (output)
        *output = process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        m_lastError = u"%1 %2 failed: %3"_s.arg(tool, arguments.join(u' '),
                                                QString::fromLocal8Bit(process.readAllStandardError()));
        return false;
    }
    return true;
}

// The script prints one "NAME='value'; export NAME" or "unset NAME" a line.
bool PrivateCups::applyClientSettings(const QByteArray &shellCode)
{
    // The export must name the same variable as the assignment (the \1 back-reference), and a
    // value cannot contain a single quote; one unset line may name several variables.
    static const QRegularExpression assignment(u"^([A-Z_]+)='([^']*)'; export \\1$"_s);
    static const QRegularExpression removal(u"^unset ([A-Z_ ]+)$"_s);
    for (const QString &line : nonEmptyLines(shellCode)) {
        if (const auto match = assignment.match(line); match.hasMatch()) {
            qputenv(match.captured(1).toLatin1().constData(), match.captured(2).toLocal8Bit());
        } else if (const auto match = removal.match(line); match.hasMatch()) {
            for (const QString &name : match.captured(1).split(u' ', Qt::SkipEmptyParts))
                qunsetenv(name.toLatin1().constData());
        } else {
            m_lastError = u"private-cups.sh printed an unexpected line: "_s + line;
            return false;
        }
    }
    const QString server = m_dir + u"/run/cups.sock"_s;
    // Checked after applying: the script must have pointed CUPS_SERVER at this folder's socket,
    // the same path the constructor set.
    if (qEnvironmentVariable("CUPS_SERVER") != server) {
        // libcups would go on using the socket it first used.
        m_lastError = u"the scheduler is not at %1"_s.arg(server);
        return false;
    }
    return true;
}

bool PrivateCups::start()
{
    stop();
    if (m_dir.isEmpty()) {
        m_lastError = u"no folder for the scheduler"_s;
        return false;
    }
    QByteArray settings;
    m_running = true; // so that stop() clears up after a start that failed half way
    if (!runScript({u"start"_s, m_dir}, &settings) || !applyClientSettings(settings)) {
        const QString error = m_lastError;
        // stop() writes its own m_lastError when its script fails, so the start error is saved and
        // put back.
        stop();
        m_lastError = error;
        return false;
    }
    // The default is taken to be DefaultQueue, while the queue list is read back from lpstat.
    m_default = DefaultQueue;
    refreshQueues();
    return true;
}

bool PrivateCups::startEmpty()
{
    stop();
    if (m_dir.isEmpty()) {
        m_lastError = u"no folder for the scheduler"_s;
        return false;
    }
    QByteArray settings;
    m_running = true;
    if (!runScript({u"start-empty"_s, m_dir}, &settings) || !applyClientSettings(settings)) {
        const QString error = m_lastError;
        stop();
        m_lastError = error;
        return false;
    }
    m_default.clear();
    m_queues.clear();
    return true;
}

void PrivateCups::stop()
{
    if (!m_running)
        return;
    // A failed stop is only warned about; the state is cleared anyway, so the next start begins
    // from nothing.
    if (!runScript({u"stop"_s, m_dir}))
        qWarning().noquote() << m_lastError;
    m_running = false;
    m_queues.clear();
    m_default.clear();
}

void PrivateCups::refreshQueues()
{
    // Emptied first, so a failing lpstat leaves no queues rather than stale ones.
    m_queues.clear();
    QByteArray output;
    if (!runTool(u"lpstat"_s, {u"-p"_s}, &output))
        return;
    // Only lines beginning "printer NAME " give a queue; the list is sorted so that
    // qtSeesOtherPrinters can compare it with Qt's sorted list directly.
    static const QRegularExpression printerLine(u"^printer (\\S+) "_s);
    for (const QString &line : nonEmptyLines(output)) {
        if (const auto match = printerLine.match(line); match.hasMatch())
            m_queues.append(match.captured(1));
    }
    m_queues.sort();
}

bool PrivateCups::addQueue(const QString &name, Queue kind)
{
    // Indexed by the Queue value, so this array's order has to follow the enum's order.
    static const char *const kinds[] = {"raw", "Letter", "A4", "failing", "A5", "wide", "Label"};
    const bool added = runScript({u"queue"_s, m_dir, name, QString::fromLatin1(kinds[int(kind)])});
    refreshQueues();
    return added;
}

bool PrivateCups::removeQueue(const QString &name)
{
    const bool removed = runTool(u"lpadmin"_s, {u"-x"_s, name});
    refreshQueues();
    if (name == m_default)
        m_default.clear();
    return removed;
}

bool PrivateCups::setDefault(const QString &name)
{
    if (!runTool(u"lpadmin"_s, {u"-d"_s, name}))
        return false;
    // LPDEST, which CUPS clients read as their default destination, is set as well; m_default
    // changes only after lpadmin succeeds.
    qputenv("LPDEST", name.toLocal8Bit());
    m_default = name;
    return true;
}

bool PrivateCups::reject(const QString &name, const QString &reason)
{
    return runTool(u"cupsreject"_s, {u"-r"_s, reason, name});
}

bool PrivateCups::accept(const QString &name)
{
    return runTool(u"cupsaccept"_s, {name});
}

bool PrivateCups::pause(const QString &name, const QString &reason)
{
    // cupsdisable stops the queue from printing while it still accepts jobs; resume() enables it
    // again.
    return runTool(u"cupsdisable"_s, {u"-r"_s, reason, name});
}

bool PrivateCups::resume(const QString &name)
{
    return runTool(u"cupsenable"_s, {name});
}

bool PrivateCups::suspendScheduler()
{
    return signalScheduler(SIGSTOP);
}

bool PrivateCups::continueScheduler()
{
    return signalScheduler(SIGCONT);
}

bool PrivateCups::signalScheduler(int signal)
{
    QFile pidFile(m_dir + u"/cupsd.pid"_s);
    if (!m_running || !pidFile.open(QIODevice::ReadOnly)) {
        m_lastError = u"no scheduler running"_s;
        return false;
    }
    // Text that is empty or not a number gives 0, which is refused, so no signal is ever sent to
    // pid 0 and thus to the whole process group.
    const pid_t pid = pid_t(pidFile.readAll().trimmed().toInt());
    if (pid <= 0 || ::kill(pid, signal) != 0) {
        m_lastError = u"could not signal the scheduler %1"_s.arg(pid);
        return false;
    }
    return true;
}

bool PrivateCups::setPaper(const QString &name, const QString &paper)
{
    return lpadmin({u"-p"_s, name, u"-o"_s, u"PageSize="_s + paper});
}

bool PrivateCups::lpadmin(const QStringList &arguments)
{
    return runTool(u"lpadmin"_s, arguments);
}

QString PrivateCups::qtSeesOtherPrinters() const
{
    QStringList seen = QPrinterInfo::availablePrinterNames();
    seen.sort();
    const QString defaultSeen = QPrinterInfo::defaultPrinterName();
    // Both lists are sorted, so any difference in names or in the default gives one message
    // showing both sides.
    if (seen == m_queues && defaultSeen == m_default)
        return {};
    return u"Qt sees the printers (%1) with the default \"%2\"; this scheduler has (%3) with \"%4\""_s.arg(
        seen.join(u", "_s), defaultSeen, m_queues.join(u", "_s), m_default);
}

QString PrivateCups::outputFolder() const
{
    return m_dir + u"/out"_s;
}

QString PrivateCups::log() const
{
    QString text;
    // Each log file present is appended under a "---" line with its path; missing ones are
    // skipped.
    for (const QString &name : {u"log/cupsd.out"_s, u"log/error_log"_s, u"log/lpadmin.err"_s}) {
        QFile file(m_dir + u'/' + name);
        if (file.open(QIODevice::ReadOnly))
            text += u"--- "_s + file.fileName() + u'\n' + QString::fromLocal8Bit(file.readAll());
    }
    return text;
}

QStringList PrivateCups::printedJobs() const
{
    const QDir out(outputFolder());
    QStringList jobs;
    // Only PDFs count, sorted by numeric job id, so job 10 comes after job 9 rather than after job
    // 1.
    for (const QString &name : out.entryList({u"*.pdf"_s}, QDir::Files))
        jobs.append(out.filePath(name));
    std::sort(jobs.begin(), jobs.end(),
              [](const QString &a, const QString &b) { return jobIdOf(a) < jobIdOf(b); });
    return jobs;
}

QStringList PrivateCups::waitForJobs(int count, std::chrono::milliseconds timeout)
{
    QElapsedTimer timer;
    timer.start();
    QStringList jobs = printedJobs();
    // Polls every 10 ms while processing events until `count` files exist or the timeout passes;
    // more files than `count` are returned as well.
    while (jobs.size() < count && timer.elapsed() < timeout.count()) {
        QTest::qWait(10);
        jobs = printedJobs();
    }
    if (jobs.size() < count) {
        // On a shortfall, the waiting jobs, the completed jobs and the scheduler logs go into the
        // warning, and the partial list is still returned.
        qWarning().noquote() << u"%1 of %2 jobs reached the printer in %3 ms\nJobs waiting:\n%4\nJobs done:\n%5\n%6"_s
                                    .arg(jobs.size())
                                    .arg(count)
                                    .arg(timeout.count())
                                    .arg(pendingJobs().join(u'\n'), finishedJobs(true).join(u'\n'), log());
    }
    return jobs;
}

void PrivateCups::clearPrintedJobs()
{
    // Not the hidden file of a job on its way: the printer could not finish it.
    QDir out(outputFolder());
    for (const QString &name : out.entryList({u"*.pdf"_s, u"*.ps"_s, u"*.prn"_s, u"*.job"_s}, QDir::Files))
        out.remove(name);
}

PrivateCups::JobFile PrivateCups::jobFile(const QString &pdf)
{
    JobFile job;
    QString path = pdf;
    // The side file has the PDF's name with .job in place of .pdf, e.g. 12-sheet.pdf gives
    // 12-sheet.job.
    path.replace(QRegularExpression(u"\\.pdf$"_s), u".job"_s);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return job;
    // The backend's "name=value" lines; a title is one line, as CUPS passes it.
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // section(u'=', 1) keeps everything after the first '=', so a value may itself contain
        // '='; unknown names are ignored.
        const QString name = line.section(u'=', 0, 0);
        const QString value = line.section(u'=', 1);
        if (name == u"id"_s)
            job.id = value.toInt();
        else if (name == u"title"_s)
            job.title = value;
        else if (name == u"options"_s)
            job.options = value;
    }
    return job;
}

QStringList PrivateCups::pendingJobs() const
{
    QByteArray output;
    // Without a running scheduler, lpstat is not asked and the list is empty.
    if (!m_running || !runTool(u"lpstat"_s, {u"-o"_s}, &output))
        return {};
    return nonEmptyLines(output);
}

QStringList PrivateCups::finishedJobs(bool details) const
{
    QByteArray output;
    QStringList arguments{u"-W"_s, u"completed"_s, u"-o"_s};
    if (details)
        arguments.prepend(u"-l"_s);
    if (!m_running || !runTool(u"lpstat"_s, arguments, &output))
        return {};
    return nonEmptyLines(output);
}
