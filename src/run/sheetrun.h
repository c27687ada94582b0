#pragma once
// One run of sheets on the default printer, into one PDF document or to any
// other SheetDestination: the sheets one after the other, each reported as a
// SheetOutcome when it ends. Nothing here blocks the thread that runs it:
// the destination's blocking steps (opening the printer, sending a page,
// writing the file) go to the run's one step thread, one at a time, and a
// sheet whose step waits for the print service longer than the deadline
// fails as NotAnswering; that step is left to
// end alone, and the next sheet's step begins once it has. A failed sheet
// ends a PDF run, since the document is lost with it; a printer run goes on.
//
// Cancel lets the sheet in flight end (it prints if it can, but never fails
// in the user's face) and starts no other. The next sheet begins once the
// listeners of sheetEnded have returned; a listener that asks the user
// something without waiting for the answer (a box opened with open()) calls
// hold(), and resume() once answered. Cancel while held ends the run.

#include "cards/sheetcontent.h"
#include "run/pdfdocumentdestination.h"
#include "run/sheetoutcome.h"
#include "run/stepthread.h"

#include <QByteArray>
#include <QObject>
#include <QPageSize>
#include <QTimer>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

class SheetDestination;
struct BlockingStep;

inline constexpr std::chrono::milliseconds PrintServiceDeadline{15000};

struct SheetRequest
{
    int sheets = 0;
    // The print job's name of each sheet.
    std::function<QString(int sheet, int sheets)> jobName;
    QPageSize paper; // invalid: the printer's own
    std::optional<PdfOutput> pdf; // none: the default printer
};

class SheetRun : public QObject
{
    Q_OBJECT
public:
    SheetRun(SheetRequest request, const SheetContent &content, QObject *parent = nullptr);
    SheetRun(std::unique_ptr<SheetDestination> destination, int sheets, const SheetContent &content,
             QObject *parent = nullptr);
    ~SheetRun() override;

    // How long one step of a sheet may wait for the print service.
    void setDeadline(std::chrono::milliseconds deadline) { m_deadline.setInterval(deadline); }

    void start();
    void cancel();
    // The next sheet waits for resume(): at the end of the sheet in flight,
    // or now when called by a listener of sheetEnded.
    void hold();
    // The next sheet begins; nothing when not held.
    void resume();
    bool isRunning() const { return m_running; }
    int sheets() const { return m_sheets; }
    // The sheet begun last; 0 before the first.
    int sheetsStarted() const { return m_sheet; }

    // A PDF run kept in memory, once it has finished with every sheet sent.
    QByteArray takeDocument();

signals:
    void sheetStarted(int sheet, int sheets);
    void sheetEnded(const SheetOutcome &outcome);
    // After the last sheet, or the one in flight when cancelled.
    void finished();

private:
    void startSheet();
    // Runs `step` on the step thread, then `next` here; at once when nothing blocks.
    void runStep(BlockingStep step, void (SheetRun::*next)());
    void opened();
    void drawn();
    void sent();
    void deadlinePassed();
    void failSheet(const std::exception_ptr &thrown);
    void endSheet(SheetOutcome outcome);
    // The next sheet, or the run's end, from the event loop; once.
    void goOn();

    std::unique_ptr<SheetDestination> m_destination;
    int m_sheets = 0;
    SheetContent m_content;
    QTimer m_deadline;
    int m_sheet = 0;
    bool m_running = false;
    bool m_cancelled = false;
    bool m_stopped = false;       // a failure ended the run: no sheet follows
    bool m_betweenSheets = false; // a sheet has ended, the next not begun
    bool m_holding = false;
    bool m_goingOn = false;       // the next sheet is on its way
    // Last: its thread is let go before anything else of the run.
    StepThread m_steps;
};
