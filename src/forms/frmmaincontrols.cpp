// The main window's controls, each built with its caption, tip and
// accessible text, and put in its place in twips (converted to pixels for
// the screen): the places are the window's design and stay exact.
#include "forms/frmmain.h"

#include "forms/artpixmap.h"
#include "forms/blankentrydelegate.h"
#include "forms/enterpressesbutton.h"
#include "forms/inkedpicture.h"
#include "forms/selectionkeeper.h"
#include "forms/stepkeys.h"
#include "forms/updown.h"
#include "forms/windowaccessible.h"
#include "programinfo.h"
#include "surface/surfacefont.h"

#include <QAction>
#include <QCheckBox>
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

using namespace Qt::StringLiterals;

namespace {

// The window's inner size in twips; at 15 twips a pixel, buildControls fixes the window at 257 by
// 503 pixels.
constexpr int InnerWidthTwips = 3855;
constexpr int InnerHeightTwips = 7545;
// Taken from SheetSession, so the arrows stop at the same limit the session keeps.
constexpr int MostCopies = SheetSession::MostCopies;

// Every caption's font: the sheet's face, looked up once per process, hinted sans-serif for when
// it is missing, at a fractional point size.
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

// Sets the object name and returns the same widget, so creating, naming and storing a control fit
// in one expression.
template<typename Widget>
Widget *named(Widget *widget, const char *objectName)
{
    widget->setObjectName(QString::fromLatin1(objectName));
    return widget;
}

// A label anchored top-left in the interface font, 8 points and plain unless asked otherwise.
QLabel *label(QWidget *parent, const char *objectName, const QString &text, double points = 8, bool bold = false)
{
    auto *result = named(new QLabel(text, parent), objectName);
    result->setFont(interfaceFont(points, bold));
    result->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return result;
}

// Asks for the art at the parent's device pixel ratio; the one description serves as both
// accessible name and description, since a picture has no text of its own.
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

// Buttons are never auto-default; an empty tip sets neither tooltip nor accessible description.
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

// The order matters: the window size first, the tab pages before their contents, the focus chain
// once every control exists, and the Enter filter last, because installOn only reaches buttons
// that exist when it runs.
void frmMain::buildControls()
{
    setFont(interfaceFont(8, false));
    // The window cannot be resized: every control sits at an absolute twip rectangle.
    setFixedSize(pixels({0, 0, InnerWidthTwips, InnerHeightTwips}).size());

    buildTitleArea();

    SSTab1 = named(new QTabWidget(this), "SSTab1");
    place(SSTab1, 120, 3000, 3615, 4455);
    SSTab1->setUsesScrollButtons(false);
    SSTab1->setDocumentMode(true);
    SSTab1->setAccessibleName(tr("Tabs")); // it takes the focus for its tab strip
    // Object names stay the same in every language; only the captions are translated.
    const std::pair<QString, QString> tabs[]{
        {u"tabCards"_s, tr("Cards")}, {u"tabBuzzwords"_s, tr("Buzzwords")}, {u"tabAbout"_s, tr("About")}};
    // Each page gets this window's filter, so a move or resize of the page re-places its controls
    // through placeOnPage; addTab takes ownership of the parentless page.
    for (const auto &[objectName, caption] : tabs) {
        auto *page = new QWidget;
        page->setObjectName(objectName);
        page->installEventFilter(this);
        page->setAccessibleName(caption);
        SSTab1->addTab(page, caption);
    }
    // Pages are fetched back by index, so these calls follow the order of the tabs array above.
    buildCardsTab(SSTab1->widget(0));
    buildBuzzwordsTab(SSTab1->widget(1));
    buildAboutTab(SSTab1->widget(2));
    SSTab1->setCurrentIndex(0);
    // A user who opens the list's tab, by click or key, means to add to it:
    // typing goes into "Add Buzzwords", never into the file's location.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int index) {
        // The Buzzwords page is found as txtAdd's parent rather than by a fixed index.
        if (SSTab1->widget(index) == txtAdd->parentWidget())
            txtAdd->setFocus(Qt::OtherFocusReason);
    });
    setFocusOrder();
    EnterPressesButton::installOn(this);
    // The window opens on the Cards tab with the header field focused.
    txtHeader->setFocus();
}

// Each of x, y, width and height is divided and rounded on its own: at 15 twips a pixel, 120
// becomes 8 and 3375 becomes 225.
QRect frmMain::pixels(const QRect &twips) const
{
    const ScreenMetrics metrics = screenMetrics();
    const auto x = [&](double value) { return int(std::lround(value / metrics.TwipsPerPixelX)); };
    const auto y = [&](double value) { return int(std::lround(value / metrics.TwipsPerPixelY)); };
    return {x(twips.x()), y(twips.y()), x(twips.width()), y(twips.height())};
}

// The twip rectangle is kept as a property so placeOnPage can convert it again after the page
// moves; here it counts from the parent's corner.
void frmMain::place(QWidget *control, int left, int top, int width, int height)
{
    control->setProperty("twips", QRect(left, top, width, height));
    control->setGeometry(pixels({left, top, width, height}));
}

// Page controls are designed from the tab control's corner, so the page's offset inside SSTab1,
// mostly the tab strip, is subtracted. The path button is then matched to the field's height
// again, because its twips give 435 against the field's 375.
void frmMain::placeOnPage(QWidget *page)
{
    const QPoint offset = page->mapTo(SSTab1, QPoint(0, 0));
    // Only direct children: a widget nested deeper is placed by its own parent.
    for (QWidget *control : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRect twips = control->property("twips").toRect();
        // A control that never got the property reads as a null rectangle and is left where it is.
        if (!twips.isNull())
            control->setGeometry(pixels(twips).translated(-offset));
    }
    if (btnPath && txtPath)
        btnPath->resize(btnPath->width(), txtPath->height());
}

void frmMain::buildTitleArea()
{
    // The name's second part overlaps the first one's lower edge; the bee sits over the first.
    auto *first = named(new InkedPicture(u":/art/title-script.svg"_s, QSize(241, 113), this), "OLE1(0)");
    first->setAccessibleName(tr("Quibble, in script lettering"));
    first->setAccessibleDescription(first->accessibleName());
    place(first, 120, 0, 3615, 1695);
    auto *second = picture(this, "OLE1(1)", u":/art/title-poster.svg"_s, QSize(249, 105), tr("TON, in red poster capitals"));
    // It starts at 1320, 375 twips above the first part's bottom edge at 1695, and, being created
    // later, is drawn over it.
    place(second, 120, 1320, 3735, 1575);
    auto *bee = picture(this, "Picture2", u":/art/bee.svg"_s, QSize(60, 57), tr("A busy bee"));
    // At 2160 to 3060 across, the bee lies wholly inside the first part's 120 to 3735.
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
    // The buddy ties each label to the field below it.
    header->setBuddy(txtHeader);

    auto *footer = label(page, "Label8", tr("Footer"), 9.75, true);
    place(footer, 120, 1440, 1215, 375);
    txtFooter = named(new QLineEdit(page), "txtFooter");
    txtFooter->setAccessibleDescription(tr("Printed at the bottom of every sheet"));
    place(txtFooter, 120, 1680, 3375, 285);
    footer->setBuddy(txtFooter);

    auto *copies = label(page, "Label1", tr("Copies"), 9.75, true);
    place(copies, 120, 3000, 1215, 375);
    // The count starts at 1, the lowest the arrows allow.
    txtNumCopies = named(new QLineEdit(u"1"_s, page), "txtNumCopies");
    txtNumCopies->setAlignment(Qt::AlignRight);
    txtNumCopies->setReadOnly(true); // only the arrows change it
    txtNumCopies->setAccessibleDescription(tr("Number of sheets to print; change it with the arrows beside it"));
    // The filter still vets typed keys: txtNumCopies_KeyPress zeroes anything but a digit or
    // Backspace, and eventFilter then swallows it.
    txtNumCopies->installEventFilter(this);
    place(txtNumCopies, 1080, 3000, 495, 285);
    copies->setBuddy(txtNumCopies);

    udNumCopies = named(new UpDown(1, MostCopies, page), "udNumCopies");
    udNumCopies->setAccessibleName(tr("Copies"));
    udNumCopies->setAccessibleDescription(tr("Number of copies, 1 to %1").arg(MostCopies));
    place(udNumCopies, 1560, 3000, 240, 285);
    // Each arrow step rewrites the text, and textChanged, wired in wireSessions, hands the new
    // count to the sheet session.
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
    addSheetCommand("actPrint", tr("Print"), &frmMain::printCopies);
    addSheetCommand("actPreview", tr("Preview"), &frmMain::previewSheet);
    // The action is kept because wireSessions passes its shortcut text to the sheet session.
    m_savePdf = addSheetCommand("actSavePdf", tr("Save as PDF…"), &frmMain::SaveSheetsAsPdf,
                                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    mnuPlay = addSheetCommand("mnuPlay", tr("Play on screen"), &frmMain::mnuPlay_Click,
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B));
    mnuPlayTogether = addSheetCommand("mnuPlayTogether", tr("Play together…"), &frmMain::mnuPlayTogether_Click,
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

// Adds a captioned entry to the sheet menu that runs a member of this window; only actions given a
// shortcut are added to the window as well. The action is returned for callers that keep it.
QAction *frmMain::addSheetCommand(const char *objectName, const QString &caption, void (frmMain::*command)(),
                                  const QKeySequence &shortcut)
{
    QAction *action = named(m_sheetMenu->addAction(caption), objectName);
    connect(action, &QAction::triggered, this, command);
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
    // The caption "..." says nothing to a screen reader, hence the accessible name below.
    btnPath = button(page, "btnPath", u"..."_s);
    btnPath->setAccessibleName(tr("Choose the buzzword file"));
    btnPath->setAccessibleDescription(tr("Opens a file chooser for the buzzword file's location"));
    // Placed 435 twips tall; form_load and placeOnPage shrink it to the path field's height.
    place(btnPath, 3120, 600, 375, 435);
    connect(btnPath, &QPushButton::clicked, this, &frmMain::btnPath_Click);

    auto *add = label(page, "Label13", tr("Add Buzzwords"));
    place(add, 120, 1080, 1335, 375);
    txtAdd = named(new QLineEdit(page), "txtAdd");
    txtAdd->setToolTip(tr("Buzzword aquisition cubicle"));
    txtAdd->setAccessibleDescription(txtAdd->toolTip());
    // Through the filter, Return in this field reaches txtAdd_KeyPress and adds the entry.
    txtAdd->installEventFilter(this);
    // A pasted list may be far longer than a line edit's usual 32,767 characters: nothing is cut.
    txtAdd->setMaxLength(std::numeric_limits<int>::max());
    place(txtAdd, 120, 1320, 3375, 405);
    add->setBuddy(txtAdd);

    lstBuzzwords = named(new QListView(page), "lstBuzzwords");
    // The view, its delegate and the SelectionKeeper all work on the session's own list model.
    lstBuzzwords->setModel(&m_list.list());
    lstBuzzwords->setItemDelegate(new BlankEntryDelegate(m_list.list(), lstBuzzwords));
    // One row at most, which is what listIndex reads; no editing in place, so entries change only
    // through the buttons and the session.
    lstBuzzwords->setSelectionMode(QAbstractItemView::SingleSelection);
    lstBuzzwords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstBuzzwords->setUniformItemSizes(true); // long lists lay out at once
    lstBuzzwords->setToolTip(tr("Buzzword resources"));
    lstBuzzwords->setAccessibleName(tr("Buzzwords"));
    lstBuzzwords->setAccessibleDescription(lstBuzzwords->toolTip());
    // On the view itself the filter turns Delete into btnDelete_Click.
    lstBuzzwords->installEventFilter(this);
    // Another list opened from the list's context menu, Ctrl+O, or a text file dropped on it.
    mnuOpenList = named(new QAction(tr("Open list…"), this), "mnuOpenList");
    mnuOpenList->setShortcut(QKeySequence::Open);
    connect(mnuOpenList, &QAction::triggered, this, &frmMain::mnuOpenList_Click);
    // The action serves twice: in the list's context menu, and as a window-wide Ctrl+O below.
    lstBuzzwords->addAction(mnuOpenList);
    lstBuzzwords->setContextMenuPolicy(Qt::ActionsContextMenu);
    addAction(mnuOpenList); // the shortcut works anywhere in the window
    lstBuzzwords->setAcceptDrops(true);
    // Drags and drops arrive at the viewport, not the view, so the filter goes there; dropOnList
    // accepts one local file.
    lstBuzzwords->viewport()->installEventFilter(this);
    place(lstBuzzwords, 120, 1800, 3375, 2010);
    new SelectionKeeper(m_list.list(), *lstBuzzwords); // the view owns it

    btnAdd = button(page, "btnAdd", tr("Leverage"), tr("Leverage synergy of buzzword aquisition cubicle"));
    // The three buttons span 120–1215, 1320–2295 and 2400–3495, a 105-twip gap between each and
    // the right edge in line with the fields above.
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
    // The version comes from a build-time macro and is not translated.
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
    // The picture's background is filled with its palette's window colour.
    team->setAutoFillBackground(true);
}

void frmMain::setFocusOrder()
{
    // The chain runs through all three tabs' controls and ends on the tab strip, whatever page is
    // showing.
    const QList<QWidget *> order{txtHeader, txtFooter, txtNumCopies, udNumCopies, chkPreview, btnPrint,
                                 txtPath,   btnPath,   txtAdd,       lstBuzzwords, btnAdd,    btnDelete,
                                 btnAll,    SSTab1->tabBar()};
    // Each widget is linked to the next, 13 links for these 14; i + 1 < size keeps order[i + 1] in
    // range, and a list of one or none makes no call.
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}
