#pragma once
// The main window: the title area and three tabs ("Cards", "Buzzwords",
// "About"). A view: the list session decides what happens to the list and
// its file, the sheet session what is printed or saved; this window shows
// their state, hands them what the user does and shows what they ask.

#include "cards/sheetcontent.h"
#include "forms/dialogs.h"
#include "forms/inputrefusal.h"
#include "forms/preview.h"
#include "forms/printprogress.h"
#include "forms/widgetwindow.h"
#include "session/listsession.h"
#include "session/sheetsession.h"
#include "surface/screenmetrics.h"

#include <QHostAddress>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>

class QAction;
class QCheckBox;
class QKeySequence;
class QMenu;
class QLineEdit;
class QListView;
class QPushButton;
class QTabWidget;
class EarlyListRead;
class PlayTogetherWindow;
class UpDown;

class frmMain : public QWidget
{
    Q_OBJECT
public:
    explicit frmMain(Dialogs &dialogs, QWidget *parent = nullptr);
    ~frmMain() override;

    // Start-up: runs once before the window is first shown. A `listFile`
    // named on the command line is the location instead of the remembered one.
    void form_load(const QString &listFile = {}, EarlyListRead *earlyRead = nullptr);

    Preview *preview() const { return m_preview; }
    // A run of sheets, printed or saved as PDF, is going on: the window takes no input meanwhile.
    bool printing() const { return m_sheets.running(); }
    // How long a run goes before its progress dialog shows.
    static constexpr std::chrono::milliseconds ProgressDelay{500};

    // Where one sheet is drawn: the preview window.
    enum class PrintTarget { Form };
    // One sheet in the preview window. A failure shows the "Error" box.
    void PrintCards(PrintTarget target);
    // Shows the preview window blank: created when it is closed, cleared when open.
    void showPreview();
    SheetContent sheetContent() const { return m_sheets.content(); }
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
    void mnuOpenList_Click();
    void openList(const QString &path);
    void txtAdd_KeyPress(int &keyAscii);
    // Asks for a file name and saves as many sheets as txtNumCopies says, one a page.
    void SaveSheetsAsPdf();
    // Opens a window with one card to play on screen.
    void mnuPlay_Click();
    // Deals a game from the list and opens the host's window, or brings back the one open.
    void mnuPlayTogether_Click();

signals:
    // The run of sheets has ended: every sheet sent (or saved), failed, or cancelled.
    void printRunEnded();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The controls, each in its place: frmmaincontrols.cpp.
    void buildControls();
    void buildTitleArea();
    void buildCardsTab(QWidget *page);
    void buildBuzzwordsTab(QWidget *page);
    void buildAboutTab(QWidget *page);
    void setFocusOrder();
    QRect pixels(const QRect &twips) const;
    void place(QWidget *control, int left, int top, int width, int height);
    // Places on a tab count from the tab control's corner, tab strip included.
    void placeOnPage(QWidget *page);
    QAction *addSheetCommand(const char *objectName, const QString &caption, void (frmMain::*command)(),
                             const QKeySequence &shortcut = {});

    void wireSessions();
    // Only digits and backspace reach the copies field: keyAscii becomes 0 for any other key.
    void txtNumCopies_KeyPress(int &keyAscii);
    // The copies on the printer, or one sheet in the preview window.
    void printCopies();
    void previewSheet();
    // While a run goes on, the window's controls drop input; its other windows do not.
    void runStarted();
    void runEnded();
    void showProgress();
    bool dropOnList(QEvent *event);
    int listIndex() const;

    Dialogs &m_dialogs;
    // Children too, so that what they start (a run) is found among the window's own.
    ListSession m_list{this};
    SheetSession m_sheets{m_list, this};
    WidgetWindow m_window{*this};
    QPointer<Preview> m_preview;
    QPointer<QWidget> m_lastCard; // the card window opened last: the next opens a step on
    QPointer<PlayTogetherWindow> m_playTogether;
    QHostAddress m_gameAddress;
    QMenu *m_sheetMenu = nullptr;
    QPointer<PrintProgress> m_progress;
    QTimer m_progressDelay;
    InputRefusal m_refusal;
    bool m_closeAfterRun = false; // the user closed the window during a run
    bool m_closing = false;       // the list session has agreed: the next close is for real
    bool m_inCloseEvent = false;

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
    QAction *m_savePdf = nullptr;
};
