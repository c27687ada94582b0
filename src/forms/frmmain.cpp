#include "forms/frmmain.h"

#include "cards/headcount.h"
#include "cards/pagetarget.h"
#include "output/pdfdestination.h"
#include "cards/drawsheet.h"
#include "forms/artpixmap.h"
#include "forms/blankentrydelegate.h"
#include "forms/centerform.h"
#include "forms/centeragain.h"
#include "forms/enterpressesbutton.h"
#include "forms/inkedpicture.h"
#include "forms/shortlistrefusal.h"
#include "forms/playtogetherwindow.h"
#include "forms/playwindow.h"
#include "forms/preview.h"
#include "forms/previewtarget.h"
#include "forms/printprogress.h"
#include "forms/stepkeys.h"
#include "forms/updown.h"
#include "forms/windowaccessible.h"
#include "list/buzzwordfile.h"
#include "list/buzzwordpath.h"
#include "list/chooserfolder.h"
#include "list/enteredtext.h"
#include "files/filefailure.h"
#include "list/listlocation.h"
#include "list/typedpath.h"
#include "run/sheetrun.h"
#include "output/printersurface.h"
#include "server/hostaddress.h"
#include "output/sheetpaper.h"
#include "programinfo.h"
#include "surface/surfacefont.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <cmath>
#include <limits>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr int MostCopies = 25;
constexpr int InnerWidthTwips = 3855;
constexpr int InnerHeightTwips = 7545;

QFont interfaceFont(double points, bool bold)
{
    // Asking the font database for a face that is not installed costs a
    // fontconfig substitution each time: look the face up once.
    static const QString family = resolveFontFamily(QString::fromLatin1(SheetFontName));
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

template<typename Widget>
Widget *named(Widget *widget, const char *objectName)
{
    widget->setObjectName(QString::fromLatin1(objectName));
    return widget;
}

QLabel *label(QWidget *parent, const char *objectName, const QString &text, double points = 8, bool bold = false)
{
    auto *result = named(new QLabel(text, parent), objectName);
    result->setFont(interfaceFont(points, bold));
    result->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return result;
}

QLabel *picture(QWidget *parent, const char *objectName, const QString &resource, QSize size,
                const QString &description)
{
    auto *result = named(new QLabel(parent), objectName);
    result->setPixmap(artPixmap(resource, size, parent->devicePixelRatioF()));
    result->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    result->setAccessibleName(description);
    result->setAccessibleDescription(description);
    return result;
}

QPushButton *button(QWidget *parent, const char *objectName, const QString &caption, const QString &tip = {})
{
    auto *result = named(new QPushButton(caption, parent), objectName);
    result->setAutoDefault(false);
    if (!tip.isEmpty()) {
        result->setToolTip(tip);
        result->setAccessibleDescription(tip);
    }
    return result;
}

} // namespace

frmMain::frmMain(Dialogs &dialogs, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_dialogs(dialogs), m_serviceTimeout(PrintServiceDeadline)
{
    setObjectName(u"frmMain"_s);
    setWindowTitle(tr("Quibbleton"));
    setWindowIcon(programIcon());
    // The places are the program's own: -reverse and right-to-left languages mirror nothing.
    setLayoutDirection(Qt::LeftToRight);
    announceProgramWindowsAsFrames();
    setFont(interfaceFont(8, false));
    setFixedSize(pixels(0, 0, InnerWidthTwips, InnerHeightTwips).size());

    buildTitleArea();

    SSTab1 = named(new QTabWidget(this), "SSTab1");
    place(SSTab1, 120, 3000, 3615, 4455);
    SSTab1->setUsesScrollButtons(false);
    SSTab1->setDocumentMode(true);
    SSTab1->setAccessibleName(tr("Tabs")); // it takes the focus for its tab strip
    // Object names stay the same in every language; only the captions are translated.
    const std::pair<QString, QString> tabs[]{
        {u"tabCards"_s, tr("Cards")}, {u"tabBuzzwords"_s, tr("Buzzwords")}, {u"tabAbout"_s, tr("About")}};
    for (const auto &[objectName, caption] : tabs) {
        auto *page = new QWidget;
        page->setObjectName(objectName);
        page->installEventFilter(this);
        page->setAccessibleName(caption);
        SSTab1->addTab(page, caption);
    }
    buildCardsTab(SSTab1->widget(0));
    buildBuzzwordsTab(SSTab1->widget(1));
    buildAboutTab(SSTab1->widget(2));
    SSTab1->setCurrentIndex(0);
    // A user who opens the list's tab, by click or key, means to add to it:
    // typing goes into "Add Buzzwords", never into the file's location.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int index) {
        if (SSTab1->widget(index) == txtAdd->parentWidget())
            txtAdd->setFocus(Qt::OtherFocusReason);
    });
    setFocusOrder();
    EnterPressesButton::installOn(this);
    txtHeader->setFocus();
    connect(&m_document, &ListDocument::saveFinished, this, [this](const ListDocument::SaveResult &saved) {
        if (!saved.ok())
            warnAboutListFile(tr("The buzzword list could not be saved to %1."), m_savingTo, saved.error);
    });
}

frmMain::~frmMain()
{
    delete m_preview; // a window of its own, not a child
}

QRect frmMain::pixels(int left, int top, int width, int height) const
{
    const ScreenMetrics metrics = screenMetrics();
    const auto x = [&](double twips) { return int(std::lround(twips / metrics.TwipsPerPixelX)); };
    const auto y = [&](double twips) { return int(std::lround(twips / metrics.TwipsPerPixelY)); };
    return {x(left), y(top), x(width), y(height)};
}

void frmMain::place(QWidget *control, int left, int top, int width, int height)
{
    control->setProperty("twips", QRect(left, top, width, height));
    control->setGeometry(pixels(left, top, width, height));
}

void frmMain::buildTitleArea()
{
    // The name's second part overlaps the first one's lower edge; the bee sits over the first.
    auto *first = named(new InkedPicture(u":/art/title-script.svg"_s, QSize(241, 113), this), "OLE1(0)");
    first->setAccessibleName(tr("Quibble, in script lettering"));
    first->setAccessibleDescription(first->accessibleName());
    place(first, 120, 0, 3615, 1695);
    auto *second = picture(this, "OLE1(1)", u":/art/title-poster.svg"_s, QSize(249, 105), tr("TON, in red poster capitals"));
    place(second, 120, 1320, 3735, 1575);
    auto *bee = picture(this, "Picture2", u":/art/bee.svg"_s, QSize(60, 57), tr("A busy bee"));
    place(bee, 2160, 0, 900, 855);
    // No box of its own: the lettering shows around the bee, which has no field.
    bee->raise();
}

void frmMain::buildCardsTab(QWidget *page)
{
    auto *header = label(page, "Label7", tr("Header"), 9.75, true);
    place(header, 120, 600, 1335, 255);
    txtHeader = named(new QLineEdit(tr("Quibbleton"), page), "txtHeader");
    txtHeader->setAccessibleDescription(tr("Printed at the top of every sheet"));
    place(txtHeader, 120, 840, 3375, 285);
    header->setBuddy(txtHeader);

    auto *footer = label(page, "Label8", tr("Footer"), 9.75, true);
    place(footer, 120, 1440, 1215, 375);
    txtFooter = named(new QLineEdit(page), "txtFooter");
    txtFooter->setAccessibleDescription(tr("Printed at the bottom of every sheet"));
    place(txtFooter, 120, 1680, 3375, 285);
    footer->setBuddy(txtFooter);

    auto *copies = label(page, "Label1", tr("Copies"), 9.75, true);
    place(copies, 120, 3000, 1215, 375);
    txtNumCopies = named(new QLineEdit(u"1"_s, page), "txtNumCopies");
    txtNumCopies->setAlignment(Qt::AlignRight);
    txtNumCopies->setReadOnly(true); // only the arrows change it
    txtNumCopies->setAccessibleDescription(tr("Number of sheets to print; change it with the arrows beside it"));
    txtNumCopies->installEventFilter(this);
    place(txtNumCopies, 1080, 3000, 495, 285);
    copies->setBuddy(txtNumCopies);

    udNumCopies = named(new UpDown(1, MostCopies, page), "udNumCopies");
    udNumCopies->setAccessibleName(tr("Copies"));
    udNumCopies->setAccessibleDescription(tr("Number of copies, 1 to %1").arg(MostCopies));
    place(udNumCopies, 1560, 3000, 240, 285);
    connect(udNumCopies, &UpDown::valueChanged, this,
            [this](int value) { txtNumCopies->setText(QString::number(value)); });
    forwardStepKeys(txtNumCopies, udNumCopies);

    chkPreview = named(new QCheckBox(tr("Preview", "check box, little room"), page), "chkPreview");
    chkPreview->setAccessibleDescription(tr("Draw one sheet in a preview window instead of printing"));
    place(chkPreview, 2520, 3000, 975, 375);
    // A caption longer than the English one (German "Vorschau") takes the
    // free room to its left; its right edge stays in line with the fields'.
    if (const int needed = chkPreview->sizeHint().width(); needed > chkPreview->width() && chkPreview->width() > 0) {
        const int width = int(std::ceil(975.0 * needed / chkPreview->width()));
        place(chkPreview, 2520 + 975 - width, 3000, width, 375);
    }

    btnPrint = button(page, "btnPrint", tr("Generate Hardcopy"), tr("Print the thing already"));
    btnPrint->setFont(interfaceFont(13.5, true));
    place(btnPrint, 120, 3480, 3375, 855);
    connect(btnPrint, &QPushButton::clicked, this, &frmMain::btnPrint_Click);

    // The other ways to make sheets, in the button's context menu.
    m_sheetMenu = named(new QMenu(btnPrint), "sheetMenu");
    addSheetCommand("actPrint", tr("Print"), [this] { printCommand(false); });
    addSheetCommand("actPreview", tr("Preview"), [this] { printCommand(true); });
    m_savePdf = addSheetCommand("actSavePdf", tr("Save as PDF…"), [this] { SaveSheetsAsPdf(); },
                                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    mnuPlay = addSheetCommand("mnuPlay", tr("Play on screen"), [this] { mnuPlay_Click(); },
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B));
    mnuPlayTogether = addSheetCommand("mnuPlayTogether", tr("Play together…"), [this] { mnuPlayTogether_Click(); },
                                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
    btnPrint->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(btnPrint, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_sheetMenu->popup(btnPrint->mapToGlobal(at)); });
    // Qt turns neither key into a context-menu request on this platform.
    auto *menuKey = new QShortcut(btnPrint);
    menuKey->setContext(Qt::WidgetShortcut);
    menuKey->setKeys({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    connect(menuKey, &QShortcut::activated, this,
            [this] { m_sheetMenu->popup(btnPrint->mapToGlobal(btnPrint->rect().center())); });
}

QAction *frmMain::addSheetCommand(const char *objectName, const QString &caption, std::function<void()> run,
                                  const QKeySequence &shortcut)
{
    QAction *action = named(m_sheetMenu->addAction(caption), objectName);
    connect(action, &QAction::triggered, this, std::move(run));
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        addAction(action); // works with the menu closed, anywhere in the window
    }
    return action;
}

void frmMain::buildBuzzwordsTab(QWidget *page)
{
    auto *location = label(page, "Label12", tr("Location of buzzword file:"));
    place(location, 120, 360, 2415, 375);
    txtPath = named(new QLineEdit(page), "txtPath");
    txtPath->setAccessibleDescription(tr("The file the buzzword list is saved to"));
    place(txtPath, 120, 600, 2895, 375);
    location->setBuddy(txtPath);
    btnPath = button(page, "btnPath", u"..."_s);
    btnPath->setAccessibleName(tr("Choose the buzzword file"));
    btnPath->setAccessibleDescription(tr("Opens a file chooser for the buzzword file's location"));
    place(btnPath, 3120, 600, 375, 435);
    connect(btnPath, &QPushButton::clicked, this, &frmMain::btnPath_Click);

    auto *add = label(page, "Label13", tr("Add Buzzwords"));
    place(add, 120, 1080, 1335, 375);
    txtAdd = named(new QLineEdit(page), "txtAdd");
    txtAdd->setToolTip(tr("Buzzword aquisition cubicle"));
    txtAdd->setAccessibleDescription(txtAdd->toolTip());
    txtAdd->installEventFilter(this);
    // A pasted list may be far longer than a line edit's usual 32,767 characters: nothing is cut.
    txtAdd->setMaxLength(std::numeric_limits<int>::max());
    place(txtAdd, 120, 1320, 3375, 405);
    add->setBuddy(txtAdd);

    lstBuzzwords = named(new QListView(page), "lstBuzzwords");
    lstBuzzwords->setModel(&m_buzzwords);
    lstBuzzwords->setItemDelegate(new BlankEntryDelegate(m_buzzwords, lstBuzzwords));
    lstBuzzwords->setSelectionMode(QAbstractItemView::SingleSelection);
    lstBuzzwords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstBuzzwords->setUniformItemSizes(true); // long lists lay out at once
    lstBuzzwords->setToolTip(tr("Buzzword resources"));
    lstBuzzwords->setAccessibleName(tr("Buzzwords"));
    lstBuzzwords->setAccessibleDescription(lstBuzzwords->toolTip());
    lstBuzzwords->installEventFilter(this);
    // Another list opened from the list's context menu, Ctrl+O, or a text file dropped on it.
    mnuOpenList = named(new QAction(tr("Open list…"), this), "mnuOpenList");
    mnuOpenList->setShortcut(QKeySequence::Open);
    connect(mnuOpenList, &QAction::triggered, this, &frmMain::mnuOpenList_Click);
    lstBuzzwords->addAction(mnuOpenList);
    lstBuzzwords->setContextMenuPolicy(Qt::ActionsContextMenu);
    addAction(mnuOpenList); // the shortcut works anywhere in the window
    lstBuzzwords->setAcceptDrops(true);
    lstBuzzwords->viewport()->installEventFilter(this);
    place(lstBuzzwords, 120, 1800, 3375, 2010);
    keepSelectionAcrossReload();

    btnAdd = button(page, "btnAdd", tr("Leverage"), tr("Leverage synergy of buzzword aquisition cubicle"));
    place(btnAdd, 120, 3960, 1095, 375);
    connect(btnAdd, &QPushButton::clicked, this, &frmMain::btnAdd_Click);
    btnDelete = button(page, "btnDelete", tr("Downsize"), tr("Downsize selected buzzword team member"));
    place(btnDelete, 1320, 3960, 975, 375);
    connect(btnDelete, &QPushButton::clicked, this, &frmMain::btnDelete_Click);
    btnAll = button(page, "btnAll", tr("Re-engineer"), tr("Right-size all buzzword resources"));
    place(btnAll, 2400, 3960, 1095, 375);
    connect(btnAll, &QPushButton::clicked, this, &frmMain::btnAll_Click);
}

void frmMain::buildAboutTab(QWidget *page)
{
    auto *icon = picture(page, "Picture1", u":/art/icon-32.svg"_s, QSize(32, 32), tr("The Quibbleton icon"));
    place(icon, 240, 600, 615, 615);
    place(label(page, "Label3", tr("Quibbleton"), 9.75), 960, 600, 1815, 375);
    place(label(page, "Label4", tr("Version %1").arg(QStringLiteral(QUIBBLETON_VERSION)), 9.75), 960, 840, 1935, 375);
    place(label(page, "Label2", tr("Architected by:"), 12, true), 240, 1320, 1935, 375);
    place(label(page, "Label5", tr("The Q Team"), 9.75), 960, 1800, 1335, 375);
    place(label(page, "Label6", u"team@example.org"_s, 9.75), 960, 2040, 2055, 255);
    place(label(page, "Label9", tr("Inspired by:"), 12, true), 240, 2400, 2055, 375);
    place(label(page, "Label10", tr("Every meeting that"), 9.75), 960, 2760, 1695, 255);
    place(label(page, "Label11", tr("could have been an e-mail"), 9.75), 960, 3000, 2415, 255);
    auto *team = picture(page, "Image1", u":/art/about-team.svg"_s, QSize(172, 76),
                         tr("Three office workers, head and shoulders"));
    place(team, 600, 3240, 2580, 1140);
    team->setAutoFillBackground(true);
}

void frmMain::setFocusOrder()
{
    const QList<QWidget *> order{txtHeader, txtFooter, txtNumCopies, udNumCopies, chkPreview, btnPrint,
                                 txtPath,   btnPath,   txtAdd,       lstBuzzwords, btnAdd,    btnDelete,
                                 btnAll,    SSTab1->tabBar()};
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    // Places on a tab count from the tab control's corner, tab strip included.
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        if (auto *page = qobject_cast<QWidget *>(watched); page && SSTab1 && SSTab1->indexOf(page) >= 0) {
            const QPoint offset = page->mapTo(SSTab1, QPoint(0, 0));
            for (QWidget *control : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                const QRect twips = control->property("twips").toRect();
                if (!twips.isNull())
                    control->setGeometry(pixels(twips.x(), twips.y(), twips.width(), twips.height()).translated(-offset));
            }
            if (btnPath && txtPath)
                btnPath->resize(btnPath->width(), txtPath->height());
        }
        return false;
    }
    if (lstBuzzwords && watched == lstBuzzwords->viewport()
        && (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove || event->type() == QEvent::Drop)) {
        auto *drop = static_cast<QDropEvent *>(event);
        const QList<QUrl> urls = drop->mimeData()->urls();
        if (urls.size() != 1 || !urls.first().isLocalFile()) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        if (event->type() == QEvent::Drop) {
            const QString file = urls.first().toLocalFile();
            // Not while Qt's drag is still going on: opening may ask questions.
            QMetaObject::invokeMethod(this, [this, file] { openList(file); }, Qt::QueuedConnection);
        }
        return true;
    }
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
    if (watched == txtNumCopies) {
        txtNumCopies_KeyPress(keyAscii);
        return keyAscii == 0;
    }
    txtAdd_KeyPress(keyAscii);
    return keyAscii == 0;
}

// ---- Start-up and shut-down ----

void frmMain::form_load(const QString &listFile, EarlyListRead *earlyRead)
{
    btnPath->resize(btnPath->width(), txtPath->height());
    if (listFile.isEmpty())
        GetBuzzwordPath();
    else
        txtPath->setText(QDir::toNativeSeparators(listFile)); // as if typed; stored at close
    CenterForm(m_window, screenMetrics());
    centerAgainWhenFramed(*this, [this] { CenterForm(m_window, screenMetrics()); });
    GetBuzzwords(earlyRead);
    if (!listFile.isEmpty())
        tellAboutGivenFile(listFile);
}

void frmMain::tellAboutGivenFile(const QString &path)
{
    const ListFileProblem problem = checkListFile(path, ListFileUse::Write);
    switch (problem.kind) {
    case ListFileProblem::Kind::None:
    case ListFileProblem::Kind::ReadOnly: // a list all the same; a save says why it cannot write
        // A mistyped name would otherwise open an empty list without a word.
        if (!QFileInfo::exists(path))
            m_dialogs.message({tr("Quibbleton"),
                               tr("%1 does not exist yet.\nIt will be made when you add the first buzzword.")
                                   .arg(QDir::toNativeSeparators(path)),
                               {}, MessageRequest::Icon::Information});
        return;
    case ListFileProblem::Kind::MissingFolder:
        warnAboutListFile(tr("The buzzword list cannot be kept at %1."), path, problem.sentence());
        break;
    default:
        break; // the load has said why it is no list
    }
    // Not remembered for the next start: it can never hold the list.
    m_unusableLocation = txtPath->text();
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // A run ends first: the sheet in flight gets at most its deadline, then
    // the window closes for real, with no box on the way.
    if (m_run) {
        m_closeAfterRun = true;
        m_run->cancel();
        if (!m_progress)
            showProgress();
        m_progress->reject(); // "Cancelling…"
        event->ignore();
        return;
    }
    if (!mayCloseWithPendingEdits()) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

bool frmMain::mayCloseWithPendingEdits()
{
    if (!m_document.hasPendingEdits())
        return true;
    // One more try first: the cause may have gone meanwhile. Its own warning
    // is not shown; the question below names the reason instead.
    QString reason = saveBuzzwordsQuietly();
    if (!m_document.hasPendingEdits())
        return true;
    // "Another copy" only when one holds the list's lock: anyone who can
    // read the list can hold it too, and the save goes around it soon.
    if (m_document.isWaitingForAnotherCopy())
        reason = tr("Another copy of Quibbleton is saving the list.");
    else if (m_document.isWaitingToSave())
        reason = tr("The list is saved within a few seconds, once another program is done with it.");
    const QString shown = QDir::toNativeSeparators(ListLocation::resolve(txtPath->text()).path);
    const auto answer = m_dialogs.message(
        {tr("Quibbleton"),
         tr("The change to the buzzword list in %1 was not saved. Close anyway? The change will be lost.").arg(shown),
         reason, MessageRequest::Icon::Exclamation, MessageRequest::Buttons::CloseCancel,
         MessageRequest::Answer::Cancel});
    return answer == MessageRequest::Answer::Close;
}

void frmMain::Form_Unload()
{
    // The window still closes, but a list location that cannot be
    // remembered is said, not forgotten in silence.
    if (const BuzzwordPathWrite stored = SaveBuzzwordPath(); !stored.written) {
        const QString why = stored.systemError ? fileFailureReason(stored.systemError) : tr("its contents cannot be read");
        m_dialogs.message({tr("Quibbleton"),
                           tr("The list location %1 will not be remembered for the next start.")
                               .arg(QDir::toNativeSeparators(txtPath->text())),
                           tr("The settings file %1 cannot be written (%2).")
                               .arg(QDir::toNativeSeparators(stored.settingsFile), why),
                           MessageRequest::Icon::Exclamation});
    }
    if (m_preview)
        m_preview->close();
    QCoreApplication::quit();
}

// ---- The list file and its location ----

void frmMain::GetBuzzwordPath()
{
    const StoredBuzzwordPath stored = ListLocation::stored();
    if (stored.stored) {
        txtPath->setText(stored.path);
        return;
    }
    m_dialogs.message({tr("Quibbleton"), tr("No buzzword file!\nClick the 'Buzzwords' tab to add buzzwords."), {},
                       MessageRequest::Icon::Exclamation});
    txtPath->setText(ListLocation::defaultPath());
}

BuzzwordPathWrite frmMain::SaveBuzzwordPath()
{
    if (!m_unusableLocation.isEmpty() && txtPath->text() == m_unusableLocation)
        return {};
    return ListLocation::store(txtPath->text());
}

void frmMain::warnAboutListFile(const QString &what, const QString &path, const QString &reason)
{
    if (!reason.isEmpty())
        m_dialogs.message({tr("Quibbleton"), what.arg(QDir::toNativeSeparators(path)), reason,
                           MessageRequest::Icon::Exclamation});
}

void frmMain::GetBuzzwords(EarlyListRead *earlyRead)
{
    // A relative path names no file: nothing is read, and the first save says why.
    const TypedPath typed = ListLocation::resolve(txtPath->text());
    if (typed.kind != TypedPath::Full)
        return;
    warnAboutListFile(tr("The buzzword list could not be read from %1."), typed.path,
                      m_document.load(typed.path, earlyRead));
}

void frmMain::SaveBuzzwords()
{
    const QString reason = saveBuzzwordsQuietly();
    if (reason.isEmpty())
        return;
    if (m_savingTo.isEmpty())
        m_dialogs.message({tr("Quibbleton"), reason, {}, MessageRequest::Icon::Exclamation});
    else
        warnAboutListFile(tr("The buzzword list could not be saved to %1."), m_savingTo, reason);
}

QString frmMain::saveBuzzwordsQuietly()
{
    const TypedPath typed = ListLocation::resolve(txtPath->text());
    m_savingTo = typed.path;
    if (typed.kind == TypedPath::Empty)
        return tr("No file is set for the buzzword list, so this change is not saved.");
    if (typed.kind == TypedPath::Relative)
        return ListLocation::relativeRefusal(typed.path);
    const QString path = typed.path;
    // The default file's folder is the program's own data folder: make it on first use.
    if (path == ListLocation::defaultPath()) {
        if (const QString reason = makeFolder(QFileInfo(path).absolutePath()); !reason.isEmpty())
            return reason;
    }
    // Another copy saving, or another program still writing the file: the
    // save waits in the background, and saveFinished tells how it went.
    const ListDocument::SaveResult saved =
        m_document.saveWhenFree(path, [this](const QString &existing) { return confirmReplace(existing); });
    return saved.error;
}

bool frmMain::confirmReplace(const QString &path)
{
    const auto answer = m_dialogs.message({tr("Quibbleton"),
                                           tr("%1 already exists.\nReplace its contents with this list?")
                                               .arg(QDir::toNativeSeparators(path)),
                                           {}, MessageRequest::Icon::Exclamation, MessageRequest::Buttons::YesNo,
                                           MessageRequest::Answer::No});
    return answer == MessageRequest::Answer::Yes;
}

void frmMain::keepSelectionAcrossReload()
{
    // Remembered by text (and which of equal texts), since rows move when
    // entries come and go.
    connect(&m_buzzwords, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        const int row = listIndex();
        m_selectedBeforeReload = row < 0 ? QString() : m_buzzwords.List(row);
        m_selectedOccurrence = -1;
        if (row >= 0) {
            m_selectedOccurrence = 0;
            for (int before = row - 1; before >= 0 && m_buzzwords.List(before) == m_selectedBeforeReload; --before)
                ++m_selectedOccurrence;
        }
    });
    connect(&m_buzzwords, &QAbstractItemModel::modelReset, this, [this] {
        const int occurrence = std::exchange(m_selectedOccurrence, -1);
        if (occurrence < 0)
            return;
        const int first = int(m_buzzwords.entries().indexOf(m_selectedBeforeReload));
        if (first < 0)
            return;
        int row = first;
        for (int skip = occurrence; skip > 0 && row + 1 < m_buzzwords.ListCount()
                                              && m_buzzwords.List(row + 1) == m_selectedBeforeReload;
             --skip)
            ++row;
        lstBuzzwords->selectionModel()->select(m_buzzwords.index(row), QItemSelectionModel::ClearAndSelect);
        lstBuzzwords->selectionModel()->setCurrentIndex(m_buzzwords.index(row), QItemSelectionModel::NoUpdate);
    });
}

void frmMain::btnPath_Click()
{
    FileRequest request{tr("Buzzword file location"), listChooserStart(txtPath->text()),
                        {tr("Quibbleton Files (buzzword.txt)"), tr("Text Files (*.txt)"), tr("All Files (*)")}};
    for (;;) {
        const std::optional<QString> chosen = m_dialogs.chooseFile(request);
        if (!chosen)
            break; // cancelled: the field keeps its text
        const ListFileProblem problem = ListLocation::checkChosen(*chosen);
        if (!problem) {
            txtPath->setText(QDir::toNativeSeparators(*chosen));
            m_unusableLocation.clear();
            break;
        }
        m_dialogs.message({tr("Buzzword file location"), problem.sentence(), tr("Please choose another file."),
                           MessageRequest::Icon::Exclamation});
        request.presetPath = listChooserStart(*chosen);
    }
    SaveBuzzwordPath();
}

void frmMain::mnuOpenList_Click()
{
    const std::optional<QString> chosen = m_dialogs.chooseFile(
        {tr("Open list"), listChooserStart(txtPath->text()),
         // Lists have any name: text files first.
         {tr("Text Files (*.txt)"), tr("Quibbleton Files (buzzword.txt)"), tr("All Files (*)")}});
    if (chosen)
        openList(*chosen);
}

void frmMain::openList(const QString &path)
{
    const QFileInfo file(path);
    if (!file.isFile()) {
        m_dialogs.message({tr("Open list"),
                           (file.exists() ? tr("%1 is not a file.") : tr("%1 does not exist."))
                               .arg(QDir::toNativeSeparators(path)),
                           {}, MessageRequest::Icon::Exclamation});
        return;
    }
    // A PDF, a picture or a program is never taken as the list, nor its location.
    if (const ListFileProblem problem = checkListFile(path, ListFileUse::Read); problem) {
        m_dialogs.message({tr("Open list"), problem.sentence(), {}, MessageRequest::Icon::Exclamation});
        return;
    }
    // The list shown goes to its own file first; what cannot be saved stays, and so does the list.
    if (m_document.hasPendingEdits())
        SaveBuzzwords();
    if (m_document.hasPendingEdits()) {
        if (m_document.isWaitingToSave())
            m_dialogs.message({tr("Open list"),
                               tr("The buzzword list is still being saved. Open the other list once it is saved."),
                               {}, MessageRequest::Icon::Exclamation});
        return;
    }
    m_buzzwords.ReplaceAll(QStringList{}); // a file that cannot be read leaves none of the other list behind
    txtPath->setText(QDir::toNativeSeparators(file.absoluteFilePath()));
    SaveBuzzwordPath();
    GetBuzzwords();
}

// ---- List editing ----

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
    // A pasted text of several lines adds one entry a line, saved once.
    bool added = false;
    for (const QString &entry : entriesFromText(text)) {
        if (!m_buzzwords.entries().contains(entry)) { // exact and case-sensitive
            m_buzzwords.AddItem(entry);
            added = true;
        }
    }
    if (added)
        SaveBuzzwords();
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
    m_buzzwords.RemoveItem(index);
    // The view selects the next entry when the selected one goes; a second
    // click must not remove that one too.
    lstBuzzwords->clearSelection();
    SaveBuzzwords();
}

void frmMain::btnAll_Click()
{
    const auto answer = m_dialogs.message({tr("Re-engineer"),
                                           tr("Re-engineering the list will remove all buzzwords!\nAre you sure?"),
                                           {}, MessageRequest::Icon::Question, MessageRequest::Buttons::YesNo,
                                           MessageRequest::Answer::No});
    if (answer != MessageRequest::Answer::Yes)
        return;
    m_buzzwords.Clear();
    SaveBuzzwords();
}

// ---- The print command ----

void frmMain::txtNumCopies_KeyPress(int &keyAscii)
{
    if (keyAscii == 8)
        return;
    const auto typed = char16_t(keyAscii);
    if (typed >= u'0' && typed <= u'9')
        return;
    keyAscii = 0;
}

int frmMain::copiesWanted() const
{
    bool readable = false;
    const int copies = txtNumCopies->text().toInt(&readable);
    return readable ? std::clamp(copies, 0, MostCopies) : 0;
}

void frmMain::btnPrint_Click()
{
    printCommand(chkPreview->isChecked());
}

void frmMain::printCommand(bool preview)
{
    if (m_run)
        return; // a run is going on: this came through a shortcut of the window
    // Repeats, an empty entry and "Bite Me" can never fill a square.
    if (RefuseShortList(m_buzzwords, m_dialogs))
        return;
    if (preview) {
        setCursor(Qt::WaitCursor);
        PrintCards(PrintTarget::Form);
        unsetCursor();
    } else {
        startPrintRun(copiesWanted());
    }
}

void frmMain::startPrintRun(int sheets)
{
    if (sheets < 1)
        return;
    startRun({sheets, [](int sheet, int of) { return tr("Quibbleton sheet %1 of %2").arg(sheet).arg(of); }, {}, {}});
}

void frmMain::startRun(SheetRequest request)
{
    setCursor(Qt::WaitCursor);
    m_pausedShown = false;
    m_closeAfterRun = false;
    m_savingPdf = request.pdf.has_value();
    m_run = new SheetRun(std::move(request), sheetContent(), this);
    m_run->setDeadline(m_serviceTimeout);
    connect(m_run, &SheetRun::sheetStarted, this, [this](int sheet, int of) {
        if (m_progress)
            m_progress->showSheet(sheet, of);
    });
    connect(m_run, &SheetRun::sheetEnded, this, &frmMain::sheetEnded);
    connect(m_run, &SheetRun::finished, this, &frmMain::printRunFinished);
    refuseInput(true);
    m_progressDelay.setSingleShot(true);
    m_progressDelay.setInterval(ProgressDelay);
    connect(&m_progressDelay, &QTimer::timeout, this, &frmMain::showProgress, Qt::UniqueConnection);
    m_progressDelay.start();
    m_run->start();
}

void frmMain::refuseInput(bool refuse)
{
    if (refuse) {
        m_focusBeforeRun = QApplication::focusWidget();
        // Disabled controls drop clicks and keys (nothing is kept for later);
        // the windows this one owns are left alone.
        for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow() && child->isEnabled()) {
                child->setEnabled(false);
                m_refusing.append(child);
            }
        }
        for (QAction *action : m_sheetMenu->actions())
            action->setEnabled(false);
        return;
    }
    for (const QPointer<QWidget> &child : std::as_const(m_refusing)) {
        if (child)
            child->setEnabled(true);
    }
    m_refusing.clear();
    for (QAction *action : m_sheetMenu->actions())
        action->setEnabled(true);
    if (m_focusBeforeRun && isAncestorOf(m_focusBeforeRun))
        m_focusBeforeRun->setFocus();
}

void frmMain::showProgress()
{
    if (!m_run)
        return;
    if (!m_progress) {
        m_progress = new PrintProgress(this, m_savingPdf ? PrintProgress::Work::Saving : PrintProgress::Work::Printing);
        connect(m_progress, &PrintProgress::cancelRequested, m_run, &SheetRun::cancel);
    }
    if (!m_progress->cancelling())
        m_progress->showSheet(std::max(m_run->sheetsStarted(), 1), m_run->sheets());
    m_progress->show();
    m_progress->raise();
}

void frmMain::messageDuringRun(const MessageRequest &request)
{
    // The box comes alone, on top; the progress shows again only if the run
    // goes on for a while after it.
    m_progressDelay.stop();
    if (m_progress)
        m_progress->hide();
    m_dialogs.message(request);
    if (m_run && m_run->isRunning())
        m_progressDelay.start();
}

void frmMain::sheetEnded(const SheetOutcome &outcome)
{
    if (m_closeAfterRun)
        return; // the user has closed the window: no box comes any more
    switch (outcome.kind) {
    case SheetOutcome::Kind::Sent:
    case SheetOutcome::Kind::Cancelled:
        return;
    case SheetOutcome::Kind::Waiting:
        if (m_pausedShown)
            return;
        m_pausedShown = true;
        messageDuringRun({tr("Quibbleton"),
                          tr("The printer %1 is paused. The sheets wait in its queue until it is resumed.")
                              .arg(outcome.printer),
                          outcome.queueMessage, MessageRequest::Icon::Information});
        return;
    case SheetOutcome::Kind::Failed:
        break;
    }
    QString reason = outcome.reason;
    if (outcome.failure == SheetOutcome::Failure::NoPrinter)
        reason += u'\n'
                  + tr("The sheets can be saved as a PDF file instead: choose \"Save as PDF…\" "
                       "from the menu of \"Generate Hardcopy\" (right-click it), or press %1.")
                        .arg(m_savePdf->shortcut().toString(QKeySequence::NativeText));
    messageDuringRun({tr("Quibbleton"), tr("Error"), reason, MessageRequest::Icon::Critical});
}

void frmMain::printRunFinished()
{
    m_progressDelay.stop();
    if (m_progress) {
        m_progress->hide();
        m_progress->deleteLater();
    }
    if (m_run)
        m_run->deleteLater();
    m_run = nullptr;
    refuseInput(false);
    unsetCursor();
    emit printRunEnded();
    if (m_closeAfterRun)
        close();
}

void frmMain::SaveSheetsAsPdf()
{
    if (m_run)
        return;
    if (RefuseShortList(m_buzzwords, m_dialogs))
        return;
    const QString folder = pdfChooserFolder(m_pdfFolder);
    const std::optional<QString> chosen = m_dialogs.chooseSaveFile(
        {tr("Save as PDF"), QDir(folder).filePath(tr("Quibbleton cards.pdf")), {tr("PDF Files (*.pdf)")}, u"pdf"_s});
    if (!chosen)
        return;
    m_pdfFolder = QFileInfo(*chosen).absolutePath();
    // Qt's chooser has asked before replacing a file; only a PDF file may be.
    const TypedPath list = ListLocation::resolve(txtPath->text());
    const QString listInUse = list.kind == TypedPath::Full ? list.path : QString();
    if (const PdfDestinationProblem problem = checkPdfDestination(*chosen, listInUse)) {
        m_dialogs.message({tr("Save as PDF"), problem.sentence(), {}, MessageRequest::Icon::Exclamation});
        return;
    }
    const int sheets = copiesWanted();
    if (sheets < 1)
        return;
    // As a print run: a sheet a turn, the progress and Cancel; a failure is the "Error" box.
    startRun({sheets, {}, {}, PdfOutput{*chosen, pageForSheets(paperForSheets()), listInUse}});
}

// ---- Where a sheet is drawn ----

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

SheetContent frmMain::sheetContent() const
{
    return {txtHeader->text(), txtFooter->text(), m_buzzwords.entries(), cardRandom(), m_dealer};
}

void frmMain::PrintCards(PrintTarget target)
{
    if (target == PrintTarget::Printer) {
        if (!m_run)
            startPrintRun(1);
        return;
    }
    WindowPreview preview(*this);
    const QString failure = drawSheet(preview, sheetContent());
    if (m_preview)
        m_preview->update();
    if (!failure.isEmpty())
        showSheetError(failure);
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

void frmMain::showSheetError(const QString &reason)
{
    m_dialogs.message({tr("Quibbleton"), tr("Error"), reason, MessageRequest::Icon::Critical});
}

// ---- Playing a card on screen ----

void frmMain::mnuPlay_Click()
{
    if (RefuseShortList(m_buzzwords, m_dialogs, this))
        return;
    auto *play = new PlayWindow(m_buzzwords, m_dialogs, this, m_lastCard);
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
    if (RefuseShortList(m_buzzwords, m_dialogs, this))
        return;
    std::variant<BingoGame, ShortPhraseList> dealt = BingoGame::Deal(m_buzzwords.entries());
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
    const auto runWithCards = [this, window](auto command) {
        m_dealer = window->paperCardDealer();
        command();
        m_dealer = {};
        const auto backToTheGame = [window] {
            window->raise();
            window->activateWindow();
        };
        if (printing())
            connect(this, &frmMain::printRunEnded, window, backToTheGame, Qt::SingleShotConnection);
        else
            backToTheGame();
    };
    connect(window, &PlayTogetherWindow::printPaperCardsRequested, this,
            [this, runWithCards] { runWithCards([this] { printCommand(false); }); });
    connect(window, &PlayTogetherWindow::savePaperCardsRequested, this,
            [this, runWithCards] { runWithCards([this] { SaveSheetsAsPdf(); }); });
    window->show();
    window->activateWindow();
}
