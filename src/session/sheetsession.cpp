/*
 * Turns the window's print and save commands into SheetRun objects. print and savePdf first refuse
 * a short list; then startRun builds a run from the copies, the current content and a request,
 * wires its signals and starts it. While m_run is set, a second command does nothing. sheetEnded
 * turns each outcome into a notice, and tellDuringRun holds the run until that notice is answered.
 * finished releases the run and emits runEnded, then commandEnded, which a refused or cancelled
 * command also emits.
 */
#include "session/sheetsession.h"

#include "list/chooserfolder.h"
#include "output/pdfdestination.h"
#include "output/sheetpaper.h"
#include "session/listsession.h"
#include "session/outputproblemtext.h"
#include "session/shortlist.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

SheetSession::SheetSession(ListSession &list, QObject *parent) : Asking(parent), m_list(list) {}

// Text that is no number, such as "" or "abc", gives 0 copies; "40" is clamped to 25 and "-3" to
// 0.
void SheetSession::setCopies(const QString &typed)
{
    bool readable = false;
    const int copies = typed.toInt(&readable);
    m_copies = readable ? std::clamp(copies, 0, MostCopies) : 0;
}

SheetContent SheetSession::content() const
{
    // Takes the list's entries as they are at this moment, so a run uses the list as it stood when
    // the run started.
    return {m_header, m_footer, m_list.list().entries(), cardRandom(), m_dealer};
}

bool SheetSession::refuseShortList(QObject *over)
{
    // Repeats, an empty entry and "Bite Me" can never fill a square.
    const QList<Question> refusal = shortListRefusal(m_list.list());
    // `notice` is a copy, so setting `over` leaves the refusal untouched; the notices are asked in
    // their order.
    for (Question notice : refusal) {
        notice.over = over;
        ask(notice);
    }
    return !refusal.isEmpty();
}

SheetRequest SheetSession::printRequest(int copies, const QPageSize &paper)
{
    // Each sheet's job name is built from its number and the total: sheet 2 of 5 gives "Quibbleton
    // sheet 2 of 5".
    return {copies, [](int sheet, int of) { return tr("Quibbleton sheet %1 of %2").arg(sheet).arg(of); }, paper, {}};
}

SheetRequest SheetSession::pdfRequest(int copies, PdfOutput output)
{
    return {copies, {}, {}, std::move(output)};
}

void SheetSession::print()
{
    // A run in progress makes the command do nothing, without commandEnded; the running command
    // emits it when it finishes.
    if (m_run)
        return;
    // Zero copies ends the command without a run and without a notice.
    if (refuseShortList() || m_copies < 1) {
        emit commandEnded();
        return;
    }
    startRun(printRequest(m_copies));
}

void SheetSession::savePdf()
{
    if (m_run)
        return;
    if (refuseShortList()) {
        emit commandEnded();
        return;
    }
    // m_pdfFolder is empty until a name has been chosen once; after that the chooser opens where
    // the last PDF went.
    const QString folder = pdfChooserFolder(m_pdfFolder);
    // The dealer is taken now: the run starts only once the name is chosen.
    askForFile({tr("Save as PDF"), QDir(folder).filePath(tr("Quibbleton cards.pdf")), {tr("PDF Files (*.pdf)")}, u"pdf"_s},
               FileUse::Save, [this, dealer = m_dealer](const std::optional<QString> &chosen) {
                   // The chooser may answer after another run has started; that answer is then
                   // dropped.
                   if (m_run)
                       return;
                   if (!chosen) {
                       emit commandEnded();
                       return;
                   }
                   m_pdfFolder = QFileInfo(*chosen).absolutePath();
                   // Qt's chooser has asked before replacing a file; only a PDF file may be.
                   const QString listInUse = m_list.locationFile();
                   if (const OutputProblem problem = checkPdfDestination(*chosen, listInUse)) {
                       tell(tr("Save as PDF"), outputProblemText(problem));
                       emit commandEnded();
                       return;
                   }
                   if (m_copies < 1) {
                       emit commandEnded();
                       return;
                   }
                   // As a print run: a sheet a turn, the progress and Cancel; a failure is the "Error" box.
                   const CardDealer before = std::exchange(m_dealer, dealer);
                   startRun(pdfRequest(m_copies, {*chosen, pageForSheets(paperForSheets()), listInUse}));
                   m_dealer = before;
               });
}

void SheetSession::cancel(bool quietly)
{
    if (!m_run)
        return;
    // Once quiet, a later cancel without `quietly` does not make the run talk again; startRun
    // clears the flag.
    m_quiet = m_quiet || quietly;
    m_run->cancel();
}

void SheetSession::tellDrawFailure(const OutputProblem &problem)
{
    if (problem)
        tell(tr("Quibbleton"), tr("Error"), outputProblemText(problem), Question::Icon::Critical);
}

void SheetSession::startRun(SheetRequest request)
{
    m_pausedShown = false;
    m_quiet = false;
    // m_savingPdf keeps its value after the run ends, until the next run starts.
    m_savingPdf = request.pdf.has_value();
    m_run = new SheetRun(std::move(request), content(), this);
    m_run->setDeadline(m_serviceTimeout);
    connect(m_run, &SheetRun::sheetStarted, this, &SheetSession::sheetStarted);
    connect(m_run, &SheetRun::sheetEnded, this, &SheetSession::sheetEnded);
    connect(m_run, &SheetRun::finished, this, &SheetSession::finished);
    emit runStarted();
    m_run->start();
}

void SheetSession::sheetEnded(const SheetOutcome &outcome)
{
    // Sent and Cancelled say nothing, and a paused queue is told once per run; only Failed goes on
    // to the error box.
    if (m_quiet)
        return;
    switch (outcome.kind) {
    case SheetOutcome::Kind::Sent:
    case SheetOutcome::Kind::Cancelled:
        return;
    case SheetOutcome::Kind::Waiting:
        if (m_pausedShown)
            return;
        m_pausedShown = true;
        tellDuringRun({tr("Quibbleton"),
                       tr("The printer %1 is paused. The sheets wait in its queue until it is resumed.").arg(outcome.printer),
                       outcome.queueMessage, Question::Icon::Information});
        return;
    case SheetOutcome::Kind::Failed:
        break;
    }
    QString reason = outputProblemText(outcome.problem);
    // With no printer, the advice to save as PDF is added, naming the shortcut given to
    // setSavePdfShortcut.
    if (outcome.failure == SheetOutcome::Failure::NoPrinter)
        reason += u'\n'
                  + tr("The sheets can be saved as a PDF file instead: choose \"Save as PDF…\" "
                       "from the menu of \"Generate Hardcopy\" (right-click it), or press %1.")
                        .arg(m_savePdfShortcut);
    tellDuringRun({tr("Quibbleton"), tr("Error"), reason, Question::Icon::Critical});
}


void SheetSession::tellDuringRun(const Question &notice)
{
    // The next sheet waits for the answer.
    if (m_run)
        m_run->hold();
    emit runTelling(true);
    ask(notice, [this, run = m_run](Question::Answer) {
        emit runTelling(false);
        if (run)
            run->resume();
    });
}

void SheetSession::finished()
{
    // finished is reached from the run's own signal, so the run is deleted later rather than at
    // once, inside its own emit.
    if (m_run)
        m_run->deleteLater();
    m_run = nullptr;
    emit runEnded();
    emit commandEnded();
}
