#include "forms/frmmain.h"

#include "cards/drawsheet.h"
#include "forms/artpixmap.h"
#include "forms/centeragain.h"
#include "forms/centerform.h"
#include "forms/playtogetherwindow.h"
#include "forms/playwindow.h"
#include "forms/previewtarget.h"
#include "forms/shortlistrefusal.h"
#include "forms/updown.h"
#include "forms/windowaccessible.h"
#include "server/hostaddress.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;

frmMain::frmMain(Dialogs &dialogs, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_dialogs(dialogs)
{
    setObjectName(u"frmMain"_s);
    setWindowTitle(tr("Quibbleton"));
    setWindowIcon(programIcon());
    // The places are the program's own: -reverse and right-to-left languages mirror nothing.
    setLayoutDirection(Qt::LeftToRight);
    announceProgramWindowsAsFrames();
    buildControls();
    wireSessions();
}

frmMain::~frmMain()
{
    delete m_preview; // a window of its own, not a child
}

void frmMain::wireSessions()
{
    answerQuestions(m_list, m_dialogs);
    answerQuestions(m_sheets, m_dialogs);
    connect(txtPath, &QLineEdit::textChanged, &m_list, &ListSession::setLocation);
    connect(&m_list, &ListSession::locationChanged, txtPath, &QLineEdit::setText);
    connect(txtHeader, &QLineEdit::textChanged, &m_sheets, &SheetSession::setHeader);
    connect(txtFooter, &QLineEdit::textChanged, &m_sheets, &SheetSession::setFooter);
    connect(txtNumCopies, &QLineEdit::textChanged, &m_sheets, &SheetSession::setCopies);
    m_sheets.setHeader(txtHeader->text());
    m_sheets.setFooter(txtFooter->text());
    m_sheets.setCopies(txtNumCopies->text());
    m_sheets.setSavePdfShortcut(m_savePdf->shortcut().toString(QKeySequence::NativeText));

    connect(&m_sheets, &SheetSession::runStarted, this, &frmMain::runStarted);
    connect(&m_sheets, &SheetSession::runEnded, this, &frmMain::runEnded);
    connect(&m_sheets, &SheetSession::sheetStarted, this, [this](int sheet, int of) {
        if (m_progress)
            m_progress->showSheet(sheet, of);
    });
    // A box about the run comes alone, on top; the progress shows again only
    // if the run goes on for a while after it.
    connect(&m_sheets, &SheetSession::runTelling, this, [this](bool open) {
        if (open) {
            m_progressDelay.stop();
            if (m_progress)
                m_progress->hide();
        } else if (m_sheets.running() && m_sheets.run()->isRunning()) {
            m_progressDelay.start();
        }
    });
    m_progressDelay.setSingleShot(true);
    m_progressDelay.setInterval(ProgressDelay);
    connect(&m_progressDelay, &QTimer::timeout, this, &frmMain::showProgress);
}

// ---- Start-up and shut-down ----

void frmMain::form_load(const QString &listFile, EarlyListRead *earlyRead)
{
    btnPath->resize(btnPath->width(), txtPath->height());
    CenterForm(m_window, screenMetrics());
    centerAgainWhenFramed(*this, [this] { CenterForm(m_window, screenMetrics()); });
    m_list.start(listFile, earlyRead);
}

void frmMain::closeEvent(QCloseEvent *event)
{
    if (m_closing) {
        event->accept();
        if (m_preview)
            m_preview->close();
        QCoreApplication::quit();
        return;
    }
    event->ignore();
    // A run ends first: the sheet in flight gets at most its deadline, then
    // the window closes for real, with no box on the way.
    if (m_sheets.running()) {
        m_closeAfterRun = true;
        m_sheets.cancel(true);
        if (!m_progress)
            showProgress();
        m_progress->reject(); // "Cancelling…"
        return;
    }
    // Changes not saved are asked about; the window closes once answered.
    m_inCloseEvent = true;
    m_list.close([this] {
        m_closing = true;
        if (!m_inCloseEvent)
            close();
    });
    m_inCloseEvent = false;
    if (m_closing)
        closeEvent(event);
}

// ---- The list ----

void frmMain::btnPath_Click()
{
    m_list.chooseLocation();
}

void frmMain::mnuOpenList_Click()
{
    m_list.chooseListToOpen();
}

void frmMain::openList(const QString &path)
{
    m_list.openList(path);
}

int frmMain::listIndex() const
{
    const QModelIndexList selected = lstBuzzwords->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void frmMain::btnAdd_Click()
{
    const QString text = txtAdd->text();
    if (text.isEmpty())
        return;
    m_list.add(text);
    txtAdd->clear();
    txtAdd->setFocus();
}

void frmMain::txtAdd_KeyPress(int &keyAscii)
{
    if (keyAscii == 13)
        btnAdd_Click();
}

void frmMain::btnDelete_Click()
{
    const int index = listIndex();
    if (index == -1)
        return;
    // The view selects the next entry when the selected one goes; a second
    // click must not remove that one too.
    m_list.remove(index);
    lstBuzzwords->clearSelection();
}

void frmMain::btnAll_Click()
{
    m_list.clearAll();
}

bool frmMain::dropOnList(QEvent *event)
{
    auto *drop = static_cast<QDropEvent *>(event);
    const QList<QUrl> urls = drop->mimeData()->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile()) {
        drop->ignore();
        return true;
    }
    drop->acceptProposedAction();
    if (event->type() == QEvent::Drop) {
        const QString file = urls.first().toLocalFile();
        // Not while Qt's drag is still going on.
        QMetaObject::invokeMethod(this, [this, file] { openList(file); }, Qt::QueuedConnection);
    }
    return true;
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        if (auto *page = qobject_cast<QWidget *>(watched); page && SSTab1 && SSTab1->indexOf(page) >= 0)
            placeOnPage(page);
        return false;
    }
    if (lstBuzzwords && watched == lstBuzzwords->viewport()
        && (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove || event->type() == QEvent::Drop))
        return dropOnList(event);
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == lstBuzzwords && key->key() == Qt::Key_Delete) {
        btnDelete_Click();
        return true;
    }
    if (watched != txtNumCopies && watched != txtAdd)
        return false;
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false; // moving the focus is not typing
    int keyAscii = 0;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        keyAscii = 13;
    else if (key->key() == Qt::Key_Backspace)
        keyAscii = 8;
    else if (!key->text().isEmpty())
        keyAscii = key->text().at(0).unicode();
    else
        return false; // not a character key: arrows, Tab and the like go on as usual
    if (watched == txtNumCopies)
        txtNumCopies_KeyPress(keyAscii);
    else
        txtAdd_KeyPress(keyAscii);
    return keyAscii == 0;
}

// ---- Sheets ----

void frmMain::txtNumCopies_KeyPress(int &keyAscii)
{
    const auto typed = char16_t(keyAscii);
    if (keyAscii != 8 && (typed < u'0' || typed > u'9'))
        keyAscii = 0;
}

void frmMain::btnPrint_Click()
{
    if (chkPreview->isChecked())
        previewSheet();
    else
        printCopies();
}

void frmMain::printCopies()
{
    m_sheets.print(); // nothing while a run goes on: this came through a shortcut of the window
}

void frmMain::previewSheet()
{
    if (printing() || m_sheets.refuseShortList())
        return;
    setCursor(Qt::WaitCursor);
    PrintCards(PrintTarget::Form);
    unsetCursor();
}

void frmMain::SaveSheetsAsPdf()
{
    m_sheets.savePdf();
}

void frmMain::runStarted()
{
    setCursor(Qt::WaitCursor);
    m_closeAfterRun = false;
    m_refusal.refuse(*this, m_sheetMenu->actions());
    m_progressDelay.start();
}

void frmMain::runEnded()
{
    m_progressDelay.stop();
    if (m_progress) {
        m_progress->hide();
        m_progress->deleteLater();
    }
    m_refusal.restore();
    unsetCursor();
    emit printRunEnded();
    if (m_closeAfterRun)
        close();
}

void frmMain::showProgress()
{
    SheetRun *run = m_sheets.run();
    if (!run)
        return;
    if (!m_progress) {
        m_progress = new PrintProgress(this, m_sheets.savingPdf() ? PrintProgress::Work::Saving : PrintProgress::Work::Printing);
        connect(m_progress, &PrintProgress::cancelRequested, &m_sheets, [this] { m_sheets.cancel(); });
    }
    if (!m_progress->cancelling())
        m_progress->showSheet(std::max(run->sheetsStarted(), 1), run->sheets());
    m_progress->show();
    m_progress->raise();
}

namespace {

// The main window's preview window, opened on first use.
class WindowPreview : public PreviewTarget
{
public:
    explicit WindowPreview(frmMain &window) : PreviewTarget(window.screenMetrics()), m_window(window) {}

protected:
    void show() override { m_window.showPreview(); }
    DrawSurface &shownSurface() override { return m_window.preview()->surface(); }
    FormWindow &shownWindow() override { return m_window.preview()->window(); }
    void setDrawingScale(double factor) override { m_window.preview()->setDrawingScale(factor); }

private:
    frmMain &m_window;
};

} // namespace

void frmMain::PrintCards(PrintTarget)
{
    WindowPreview preview(*this);
    const OutputProblem failure = drawSheet(preview, sheetContent());
    if (m_preview)
        m_preview->update();
    m_sheets.tellDrawFailure(failure);
}

void frmMain::showPreview()
{
    // A window of its own, so either window can be brought to the front.
    if (!m_preview) {
        m_preview = new Preview;
        m_preview->setWindowIcon(windowIcon()); // not inherited without a parent
    }
    m_preview->Clear();
    m_preview->Show();
}

// ---- Playing ----

void frmMain::mnuPlay_Click()
{
    if (m_sheets.refuseShortList(this))
        return;
    auto *play = new PlayWindow(m_list.list(), m_dialogs, this, m_lastCard);
    m_lastCard = play;
    play->show();
    play->activateWindow();
}

void frmMain::mnuPlayTogether_Click()
{
    if (m_playTogether) {
        m_playTogether->showNormal();
        m_playTogether->raise();
        m_playTogether->activateWindow();
        return;
    }
    if (m_sheets.refuseShortList(this))
        return;
    std::variant<BingoGame, ShortPhraseList> dealt = BingoGame::Deal(m_list.list().entries());
    auto *game = std::get_if<BingoGame>(&dealt);
    if (!game)
        return; // the same count as the refusal above: not reached
    const QList<QHostAddress> offered = m_gameAddress.isNull() ? MachineHostAddresses() : QList{m_gameAddress};
    auto *window = new PlayTogetherWindow(std::move(*game), offered, this);
    m_playTogether = window;
    // The paper cards go the way sheets go, as many sheets as asked for here.
    // The host goes on with the game once the cards are out: the host's
    // window comes back in front of this one, which the chooser or the run
    // brought forward.
    const auto runWithCards = [this, window](void (SheetSession::*command)()) {
        connect(&m_sheets, &SheetSession::commandEnded, window, [window] {
            window->raise();
            window->activateWindow();
        }, Qt::SingleShotConnection);
        m_sheets.setDealer(window->paperCardDealer());
        (m_sheets.*command)();
        m_sheets.setDealer({});
    };
    connect(window, &PlayTogetherWindow::printPaperCardsRequested, this,
            [runWithCards] { runWithCards(&SheetSession::print); });
    connect(window, &PlayTogetherWindow::savePaperCardsRequested, this,
            [runWithCards] { runWithCards(&SheetSession::savePdf); });
    window->show();
    window->activateWindow();
}
