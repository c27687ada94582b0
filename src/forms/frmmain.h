#pragma once
// The main window: the title area and three tabs ("Cards", "Buzzwords",
// "About"), start-up and shut-down, the list editing commands, the file
// location and the print command. The print command picks where a sheet
// goes, the printer or the preview window, and hands the sheet drawing that
// target with the header and footer texts and the list.

#include "cards/sheetcontent.h"
#include "forms/dialogs.h"
#include "forms/preview.h"
#include "forms/printprogress.h"
#include "run/sheetrun.h"
#include "forms/widgetwindow.h"
#include "list/buzzwordlist.h"
#include "list/buzzwordpath.h"
#include "list/listdocument.h"

#include <QHostAddress>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <QWidget>
#include <chrono>

class QAction;
class QCheckBox;
class QKeySequence;
class QMenu;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QTabWidget;
class PlayTogetherWindow;



class UpDown;
class EarlyListRead;

class frmMain : public QWidget
{
    Q_OBJECT
public:
    explicit frmMain(Dialogs &dialogs, QWidget *parent = nullptr);
    ~frmMain() override;

    // Start-up: runs once before the window is first shown. A `listFile`
    // named on the command line is the location instead of the remembered one.
    void form_load(const QString &listFile = {}, EarlyListRead *earlyRead = nullptr);

    // The list file at the path in txtPath; failures warn the user. At start,
    // what `earlyRead` read of that file is taken instead of reading it again.
    void GetBuzzwords(EarlyListRead *earlyRead = nullptr);
    void SaveBuzzwords();
    void GetBuzzwordPath();
    // What the settings store said; a location never remembered counts as written.
    BuzzwordPathWrite SaveBuzzwordPath();

    BuzzwordList &buzzwordList() { return m_buzzwords; }
    ListDocument &listDocument() { return m_document; }
    Preview *preview() const { return m_preview; }
    // How long a sheet waits for a print service that does not answer.
    void setPrintServiceTimeout(std::chrono::milliseconds timeout) { m_serviceTimeout = timeout; }
    // A run of sheets, printed or saved as PDF, is going on: the window takes no input meanwhile.
    bool printing() const { return m_run != nullptr; }
    // How long a run goes before its progress dialog shows.
    static constexpr std::chrono::milliseconds ProgressDelay{500};

    // Where one sheet goes: a run of one sheet on the default printer, or
    // the preview window.
    enum class PrintTarget { Printer, Form };
    // One sheet on the target. A failure shows the "Error" box.
    void PrintCards(PrintTarget target);
    // Shows the preview window blank: created when it is closed, cleared when open.
    void showPreview();
    // What a sheet shows now: the texts of txtHeader and txtFooter and the list.
    SheetContent sheetContent() const;
    ScreenMetrics screenMetrics() const { return ScreenMetrics::primary(); }
    // The one address a game played together is served on; none: this
    // computer's addresses, the default route's first.
    void setGameAddress(const QHostAddress &address) { m_gameAddress = address; }

public slots:
    void btnPrint_Click();
    void btnAdd_Click();
    void btnDelete_Click();
    void btnAll_Click();
    void btnPath_Click();
    // Asks for another list file, then opens it (openList).
    void mnuOpenList_Click();
    // Saves what is pending, then shows the list in `path` and makes it the location.
    void openList(const QString &path);
    void txtNumCopies_KeyPress(int &keyAscii);
    void txtAdd_KeyPress(int &keyAscii);
    // Asks for a file name and saves as many sheets as txtNumCopies says, one a page.
    void SaveSheetsAsPdf();
    // Opens a window with one card to play on screen.
    void mnuPlay_Click();
    // Deals a game from the list and opens the host's window, or brings
    // back the one open.
    void mnuPlayTogether_Click();

signals:
    // The run of sheets has ended: every sheet sent (or saved), failed, or cancelled.
    void printRunEnded();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Unload();
    // Closing with edits that could not be saved: true when the user agrees they are lost.
    bool mayCloseWithPendingEdits();
    // Saves the list to the location in txtPath; the reason when it failed, shown by the caller.
    QString saveBuzzwordsQuietly();
    // The "Error" box, with the reason as added detail.
    void showSheetError(const QString &reason);
    int copiesWanted() const;
    // The sheets on the default printer, one after the other, without holding up this thread.
    void startPrintRun(int sheets);
    // A run of sheets, to the printer or into a PDF file: the window refuses input until it ends.
    void startRun(SheetRequest request);
    void sheetEnded(const SheetOutcome &outcome);
    void printRunFinished();
    // While a run goes on, the window's controls drop input; its other windows do not.
    void refuseInput(bool refuse);
    void showProgress();
    // A box during a run: the progress dialog steps aside while it is open.
    void messageDuringRun(const MessageRequest &request);
    // Preview: one sheet in the preview window; else the copies on the printer.
    void printCommand(bool preview);
    QAction *addSheetCommand(const char *objectName, const QString &caption, std::function<void()> run,
                             const QKeySequence &shortcut = {});
    // The warning for a list file that could not be read or saved; nothing when `reason` is empty.
    void warnAboutListFile(const QString &what, const QString &path, const QString &reason);
    // A list file named on the command line: says once that a missing one
    // will be made, and keeps one that can hold no list from being remembered.
    void tellAboutGivenFile(const QString &path);
    // Asks before the list replaces a file that holds something else.
    bool confirmReplace(const QString &path);
    // The list is replaced whole when its file changed elsewhere: keep the user's selection.
    void keepSelectionAcrossReload();
    void buildTitleArea();
    void buildCardsTab(QWidget *page);
    void buildBuzzwordsTab(QWidget *page);
    void buildAboutTab(QWidget *page);
    void setFocusOrder();
    int listIndex() const;
    // Twips on the window to pixels.
    QRect pixels(int left, int top, int width, int height) const;
    void place(QWidget *control, int left, int top, int width, int height);

    Dialogs &m_dialogs;
    BuzzwordList m_buzzwords;
    ListDocument m_document{m_buzzwords};
    QString m_savingTo;            // the location the last save went to, as the user sees it
    QString m_selectedBeforeReload;
    int m_selectedOccurrence = -1;
    WidgetWindow m_window{*this};
    QPointer<Preview> m_preview;
    QPointer<QWidget> m_lastCard; // the card window opened last: the next opens a step on
    QPointer<PlayTogetherWindow> m_playTogether;
    QHostAddress m_gameAddress;
    CardDealer m_dealer; // while a run of a game's paper cards is set up
    QMenu *m_sheetMenu = nullptr;
    QAction *m_savePdf = nullptr;
    QString m_pdfFolder; // where the last PDF was saved
    QString m_unusableLocation; // a location given at start that can hold no list: not remembered
    std::chrono::milliseconds m_serviceTimeout;
    QPointer<SheetRun> m_run;          // the run going on, if any
    QPointer<PrintProgress> m_progress;
    QTimer m_progressDelay;
    QList<QPointer<QWidget>> m_refusing; // the controls a run disabled
    QPointer<QWidget> m_focusBeforeRun;
    bool m_pausedShown = false;        // the run told the user its queue is paused
    bool m_closeAfterRun = false;      // the user closed the window during a run
    bool m_savingPdf = false;          // the run goes into a PDF file

    QTabWidget *SSTab1 = nullptr;
    QLineEdit *txtHeader = nullptr;
    QLineEdit *txtFooter = nullptr;
    QLineEdit *txtNumCopies = nullptr;
    UpDown *udNumCopies = nullptr;
    QCheckBox *chkPreview = nullptr;
    QPushButton *btnPrint = nullptr;
    QLineEdit *txtPath = nullptr;
    QPushButton *btnPath = nullptr;
    QLineEdit *txtAdd = nullptr;
    QListView *lstBuzzwords = nullptr;
    QPushButton *btnAdd = nullptr;
    QPushButton *btnDelete = nullptr;
    QPushButton *btnAll = nullptr;
    QAction *mnuPlay = nullptr;
    QAction *mnuPlayTogether = nullptr;
    QAction *mnuOpenList = nullptr;
};
