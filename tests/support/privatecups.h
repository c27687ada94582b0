#pragma once
// A private CUPS scheduler for printing tests, run by private-cups.sh: this
// process's CUPS settings point at it, so Qt's print support sees its queues
// only and never the machine's own printers.
//
// libcups remembers the server of its first request for the rest of the
// thread's life, so the settings are made in the constructor, before anything
// asks CUPS, and every (re)start uses the same folder. Keep one PrivateCups
// for the whole test process. Queue changes are seen at once: Qt asks CUPS
// afresh for the default printer and its paper on each QPrinterInfo call.

#include <QString>
#include <QStringList>
#include <chrono>

class PrivateCups
{
public:
    enum class Queue {
        Raw,     // no driver: Qt learns no paper and takes A4
        Letter,  // a driver whose default paper is Letter
        A4,      // a driver whose default paper is A4
        Failing, // a raw queue whose printer fails every job
        A5,      // a driver whose default paper is A5: 0.5in left, 0.25in right and bottom, 0.75in top
        Wide,    // Letter with wide margins: 1.5in left and right, 1in top and bottom
        Label,   // a label printer: 2.25 x 1.25in labels, 1/8in margins
    };

    // The queue that start() adds and makes the default.
    static inline const QString DefaultQueue = QStringLiteral("QuibbletonTest");

    PrivateCups();
    ~PrivateCups();
    PrivateCups(const PrivateCups &) = delete;
    PrivateCups &operator=(const PrivateCups &) = delete;

    // What is missing to run a scheduler (cupsd, lpadmin, ...); empty when nothing.
    static QString missingTools();
    // Why printing tests cannot run here (no scheduler, or no pdftotext to
    // read sheets back); empty when they can.
    static QString whyPrintTestsCannotRun();
    // Under CI=true the printing tests must run: one that cannot start its
    // scheduler fails, so a missing package never turns them into skips.
    static bool printTestsRequired() { return qEnvironmentVariable("CI") == QStringLiteral("true"); }

    // (Re)starts the scheduler with the raw queue DefaultQueue as the default,
    // or without any queue. False, with lastError(), when it did not start.
    bool start();
    bool startEmpty();
    // Back to one raw default queue that takes jobs, with no printed jobs:
    // how every printing test begins.
    bool reset();
    void stop();

    bool addQueue(const QString &name, Queue kind);
    bool removeQueue(const QString &name);
    // Also sets LPDEST, which wins over the scheduler's own default.
    bool setDefault(const QString &name);
    // Refuses jobs (cupsreject) with `reason` as the queue's state message.
    bool reject(const QString &name, const QString &reason = QStringLiteral("rejecting jobs for a test"));
    bool accept(const QString &name);
    // Pauses the queue (cupsdisable) with `reason` as its state message: it
    // takes jobs and holds them. resume() lets them go to the printer.
    bool pause(const QString &name, const QString &reason);
    bool resume(const QString &name);
    // Stops and continues the scheduler process itself (SIGSTOP, SIGCONT):
    // a print service that does not answer.
    bool suspendScheduler();
    bool continueScheduler();
    // The queue's default paper ("Letter", "A4"); only queues with a driver have one.
    bool setPaper(const QString &name, const QString &paper);
    // Any other lpadmin setting, e.g. {"-p", name, "-o", "printer-error-policy=stop-printer"}.
    bool lpadmin(const QStringList &arguments);

    // The queues this scheduler has, sorted.
    QStringList queues() const { return m_queues; }
    // Empty when Qt's print support sees exactly this scheduler's queues and
    // default; else what it sees instead.
    QString qtSeesOtherPrinters() const;

    QString folder() const { return m_dir; }
    QString outputFolder() const;
    QString lastError() const { return m_lastError; }
    // The scheduler's error log (and its console output), for failure messages.
    QString log() const;

    // Jobs that reached the printer, oldest first: paths of their PDFs.
    QStringList printedJobs() const;
    // Waits until `count` jobs have reached the printer, at most `timeout`; on
    // timeout warns with the scheduler's log and jobs. Returns the jobs there are.
    QStringList waitForJobs(int count, std::chrono::milliseconds timeout);
    // Removes the printed jobs (the scheduler keeps its job history).
    void clearPrintedJobs();
    // Waits a while and tells whether no job reached the printer meanwhile;
    // a job only ever comes from a print that has returned.
    bool noJobArrives(std::chrono::milliseconds quiet = std::chrono::milliseconds(1000));

    struct JobFile
    {
        int id = 0;
        QString title;   // the job's name at CUPS, as the printer got it
        QString options; // the options CUPS passed on, e.g. "media=Letter ..."
    };
    // What the printer was told along with the job whose PDF is `pdf`.
    static JobFile jobFile(const QString &pdf);

    // `lpstat` lines of the jobs in the queues: not yet done / done, failed or cancelled.
    // With `details`, each job is followed by its status lines.
    QStringList pendingJobs() const;
    QStringList finishedJobs(bool details = false) const;

private:
    bool runScript(const QStringList &arguments, QByteArray *output = nullptr);
    bool runTool(const QString &tool, const QStringList &arguments, QByteArray *output = nullptr) const;
    bool applyClientSettings(const QByteArray &shellCode);
    bool signalScheduler(int signal);
    void refreshQueues();

    QString m_dir;
    bool m_running = false;
    QStringList m_queues;
    QString m_default;
    mutable QString m_lastError;
};

// For a test's initTestCase(): skips the test where printing cannot be tried
// (fails it under CI=true, where it must run), else starts `cups`. A macro,
// as QSKIP and QFAIL end the test function they stand in.
#define START_PRIVATE_CUPS_OR_SKIP(cups)                                                               \
    do {                                                                                               \
        if (const QString why = PrivateCups::whyPrintTestsCannotRun(); !why.isEmpty()) {               \
            if (PrivateCups::printTestsRequired())                                                     \
                QFAIL(qPrintable(why + QStringLiteral(" (CI=true: the printing tests must run)")));    \
            QSKIP(qPrintable(why));                                                                    \
        }                                                                                              \
        QVERIFY2((cups).start(), qPrintable((cups).lastError()));                                      \
    } while (false)
