#pragma once
// Sheets made from the list: how many copies, what a sheet shows, and the
// run that prints them or saves them as one PDF file, with what the user is
// told of each outcome. The window shows the run's progress and takes no
// input meanwhile; what it says comes from here as Questions (Asking), and a
// run waits for the answer before its next sheet.

#include "cards/sheetcontent.h"
#include "run/sheetrun.h"
#include "session/asking.h"

#include <QPointer>
#include <chrono>

class ListSession;

class SheetSession : public Asking
{
    Q_OBJECT
public:
    static constexpr int MostCopies = 25;

    explicit SheetSession(ListSession &list, QObject *parent = nullptr);

    // What is asked is clamped to 0…MostCopies; a text that is no number is none.
    void setCopies(const QString &typed);
    int copies() const { return m_copies; }
    void setHeader(const QString &header) { m_header = header; }
    void setFooter(const QString &footer) { m_footer = footer; }
    // The cards a game deals for its paper players, while one run is set up.
    void setDealer(CardDealer dealer) { m_dealer = std::move(dealer); }
    // How a user reaches "Save as PDF…" without a printer, named in the advice.
    void setSavePdfShortcut(const QString &shortcut) { m_savePdfShortcut = shortcut; }
    void setPrintServiceTimeout(std::chrono::milliseconds timeout) { m_serviceTimeout = timeout; }

    // `copies` sheets on the default printer, each a print job of its own
    // named for the queue ("Quibbleton sheet 2 of 5"); an invalid paper: the printer's own.
    static SheetRequest printRequest(int copies, const QPageSize &paper = {});
    // `copies` sheets as the pages of one PDF document.
    static SheetRequest pdfRequest(int copies, PdfOutput output);

    // What one sheet shows now.
    SheetContent content() const;
    // True, after telling the user (over `over`), when the list cannot fill a card.
    bool refuseShortList(QObject *over = nullptr);

    // The copies on the default printer, a sheet a print job.
    void print();
    // Asks for a PDF file's name, then saves the copies into it, a sheet a page.
    void savePdf();
    // Quietly: nothing more is told of this run (the user is closing the window).
    void cancel(bool quietly = false);
    // A sheet drawn elsewhere (the preview) failed: the "Error" box.
    void tellDrawFailure(const OutputProblem &problem);
    bool running() const { return m_run != nullptr; }
    SheetRun *run() const { return m_run; }
    bool savingPdf() const { return m_savingPdf; }

signals:
    void runStarted();
    void sheetStarted(int sheet, int sheets);
    // A box about the run opens (true) or has been answered (false).
    void runTelling(bool open);
    void runEnded();
    // A command (print, save) has ended: its run over, or refused or cancelled before one started.
    void commandEnded();

private:
    void startRun(SheetRequest request);
    void sheetEnded(const SheetOutcome &outcome);
    void tellDuringRun(const Question &notice);
    void finished();

    ListSession &m_list;
    int m_copies = 1;
    QString m_header;
    QString m_footer;
    CardDealer m_dealer;
    QString m_savePdfShortcut;
    QString m_pdfFolder; // where the last PDF was saved
    std::chrono::milliseconds m_serviceTimeout{PrintServiceDeadline};
    QPointer<SheetRun> m_run;
    bool m_pausedShown = false; // the run told the user its queue is paused
    bool m_savingPdf = false;
    bool m_quiet = false;
};
