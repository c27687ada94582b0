// The main window driven as a user would: start-up, list editing with its
// saves, the file location, and the print command. No printer is reachable
// here (CUPS points at a socket that does not exist), so every printed sheet
// ends in the "Error" box, which tells how many sheets were attempted.
#include "list/buzzwordpath.h"
#include "support/mainwindowfixture.h"
#include "forms/filechooser.h"

#include <QAction>
#include <QCheckBox>
#include <QMimeData>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

void selectRow(QListView *view, int row)
{
    view->selectionModel()->select(view->model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
}

// The darkest lightness drawn in a row of the list, 255 when nothing is.
int darkestIn(QListView *view, int row)
{
    view->doItemsLayout(); // the view lays out its rows late
    const QImage shown = view->viewport()->grab().toImage();
    const QRect place = view->visualRect(view->model()->index(row, 0)).intersected(shown.rect());
    int darkest = 255;
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = place.left(); x <= place.right(); ++x)
            darkest = std::min(darkest, QColor(shown.pixel(x, y)).lightness());
    }
    return darkest;
}

// As a user does: the row becomes the current one too.
void clickRow(QListView *view, int row)
{
    const QRect place = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, place.center());
}

} // namespace

class tst_frmMain : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void openingTheListTabFocusesAdd_data();
    void openingTheListTabFocusesAdd();
    void openListStartsOnTextFiles();
    void firstStart();
    void secondStartRemembersTheLocation();
    void storedSentinelAndEmptyPath();
    void unreadableListWarnsAtStart();
    void addingEntries();
    void blankEntriesShowInTheList();
    void pastedLinesAddOneEntryEach();
    void removingEntries();
    void reengineering();
    void failedSaveWarnsAndKeepsTheList();
    void closingSavesWhatIsPending();
    void closeQuestionWithTheRealBox();
    void unwritableSettingsToldAtClose_data();
    void unwritableSettingsToldAtClose();
    void longPasteIsTakenWhole();
    void listFollowsOutsideChanges();
    void choosingTheFile();
    void chooserRefusesReadOnlyFile();
    void choosersOpenWhereTheFileIs();
    void openingAnotherList();
    void locationAsTyped();
    void tooFewBuzzwords();
    void headcountIsOfUsableBuzzwords_data();
    void headcountIsOfUsableBuzzwords();
    void previewDrawsOneSheet();
    void copiesPrintOneSheetEach();
    void copiesField();
    void copiesFieldKeyFilter_data();
    void copiesFieldKeyFilter();
    void closingEndsThePreviewToo();
    void everyWindowHasTheProgramIcon();
};

void tst_frmMain::initTestCase()
{
    qputenv("CUPS_SERVER", "/nonexistent/quibbleton-test.sock");
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
}

void tst_frmMain::firstStart()
{
    MainWindowFixture f;
    frmMain &window = f.start();

    QCOMPARE(f.dialogs.messages.size(), 1);
    const MessageRequest &warning = f.dialogs.messages.first();
    QCOMPARE(warning.title, u"Quibbleton"_s);
    QCOMPARE(warning.text, u"No buzzword file!\nClick the 'Buzzwords' tab to add buzzwords."_s);
    QCOMPARE(warning.icon, MessageRequest::Icon::Exclamation);
    QCOMPARE(warning.buttons, MessageRequest::Buttons::Ok);

    const QString expectedPath = f.dir.filePath(u"data/Quibbleton/Buzzwords.txt"_s);
    QCOMPARE(f.find<QLineEdit>("txtPath")->text(), expectedPath);
    QCOMPARE(shownEntryCount(window), 0);
    QCOMPARE(f.find<QTabWidget>("SSTab1")->currentIndex(), 0);
    QCOMPARE(f.find<QTabWidget>("SSTab1")->tabText(1), u"Buzzwords"_s);
    QCOMPARE(f.find<QLineEdit>("txtHeader")->text(), u"Quibbleton"_s);
    QCOMPARE(f.find<QLineEdit>("txtFooter")->text(), QString());
    QCOMPARE(f.find<QLineEdit>("txtNumCopies")->text(), u"1"_s);
    QVERIFY(!f.find<QCheckBox>("chkPreview")->isChecked());
    QCOMPARE(f.find<QPushButton>("btnPath")->height(), f.find<QLineEdit>("txtPath")->height());
    QCOMPARE(window.windowTitle(), u"Quibbleton"_s);
    QCOMPARE(window.size(), QSize(257, 503));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_COMPARE(QApplication::focusWidget(), f.find<QWidget>("txtHeader"));

    // The default file is written, its folder made, with the first entry.
    QTest::keyClicks(f.find<QLineEdit>("txtAdd"), u"Synergy"_s);
    QTest::mouseClick(f.find<QPushButton>("btnAdd"), Qt::LeftButton);
    QCOMPARE(f.fileBytes(expectedPath), QByteArray("Synergy\r\n"));
}

void tst_frmMain::secondStartRemembersTheLocation()
{
    MainWindowFixture f;
    f.start();
    const QString path = f.find<QLineEdit>("txtPath")->text();
    f.window->close();
    QCOMPARE(f.storedPath(), path);

    f.dialogs.messages.clear();
    f.start();
    QCOMPARE(f.dialogs.messages.size(), 0);
    QCOMPARE(f.find<QLineEdit>("txtPath")->text(), path);

    // A path typed by hand is what closing stores.
    f.find<QLineEdit>("txtPath")->setText(f.listPath());
    f.window->close();
    QCOMPARE(f.storedPath(), f.listPath());
}

void tst_frmMain::storedSentinelAndEmptyPath()
{
    {
        MainWindowFixture f;
        f.storePath(QString::fromLatin1(NoFileSentinel));
        f.start();
        QCOMPARE(f.dialogs.messages.size(), 1);
    }
    {
        MainWindowFixture f;
        f.storePath(u"**NOFILE**"_s); // not the sentinel: taken as a path
        f.start();
        QCOMPARE(f.dialogs.messages.size(), 0);
        QCOMPARE(f.find<QLineEdit>("txtPath")->text(), u"**NOFILE**"_s);
    }
    {
        MainWindowFixture f;
        f.storePath(QString());
        frmMain &window = f.start();
        QCOMPARE(f.dialogs.messages.size(), 0);
        QCOMPARE(f.find<QLineEdit>("txtPath")->text(), QString());
        QCOMPARE(shownEntryCount(window), 0);
        window.close();
        QCOMPARE(f.storedPath(), QString());
    }
}

void tst_frmMain::unreadableListWarnsAtStart()
{
    MainWindowFixture f;
    f.storePath(f.dir.path()); // a folder, not a file
    frmMain &window = f.start();
    QCOMPARE(f.dialogs.messages.size(), 1);
    QCOMPARE(f.dialogs.messages.first().icon, MessageRequest::Icon::Exclamation);
    QVERIFY(f.dialogs.messages.first().text.contains(f.dir.path()));
    QVERIFY(!f.dialogs.messages.first().detail.isEmpty());
    QCOMPARE(shownEntryCount(window), 0);

    MainWindowFixture missing;
    missing.storePath(missing.listPath());
    missing.start();
    QCOMPARE(missing.dialogs.messages.size(), 0); // a missing file is no news
}

void tst_frmMain::addingEntries()
{
    MainWindowFixture f;
    f.startWithList("Synergy\r\n");
    auto *txtAdd = f.find<QLineEdit>("txtAdd");
    auto *btnAdd = f.find<QPushButton>("btnAdd");
    f.find<QTabWidget>("SSTab1")->setCurrentIndex(1);

    struct Step
    {
        QString typed;
        bool byEnter;
        QByteArray file;
    };
    const QList<Step> steps{
        {u"leverage"_s, false, "leverage\r\nSynergy\r\n"},
        {u"Leverage"_s, true, "Leverage\r\nleverage\r\nSynergy\r\n"},        // differs by case
        {u"Synergy"_s, false, "Leverage\r\nleverage\r\nSynergy\r\n"},         // already there
        {u"Synergy "_s, true, "Leverage\r\nleverage\r\nSynergy\r\nSynergy \r\n"}, // trailing space
        {u"   "_s, false, "   \r\nLeverage\r\nleverage\r\nSynergy\r\nSynergy \r\n"}, // spaces only
    };
    for (const Step &step : steps) {
        QTest::keyClicks(txtAdd, step.typed);
        if (step.byEnter)
            QTest::keyClick(txtAdd, Qt::Key_Return);
        else
            QTest::mouseClick(btnAdd, Qt::LeftButton);
        QCOMPARE(f.fileBytes(), step.file);
        QCOMPARE(txtAdd->text(), QString());
        QCOMPARE(QApplication::focusWidget(), txtAdd);
    }

    // Nothing typed: nothing happens, and the file is not rewritten.
    QFile::remove(f.listPath());
    QTest::mouseClick(btnAdd, Qt::LeftButton);
    QTest::keyClick(txtAdd, Qt::Key_Return);
    QVERIFY(!QFile::exists(f.listPath()));
    QCOMPARE(f.dialogs.messages.size(), 0);
}

// Entries that show nothing on a card (spaces, a no-break space, invisible
// characters) are drawn as a dimmed "(blank)", so they can be seen and
// removed; the file keeps them as they are.
void tst_frmMain::blankEntriesShowInTheList()
{
    MainWindowFixture f;
    frmMain &window = f.startWithList("Synergy\r\n\xC2\xA0\r\n\xE2\x80\x8B\r\n");
    f.find<QTabWidget>("SSTab1")->setCurrentIndex(1);
    auto *txtAdd = f.find<QLineEdit>("txtAdd");
    QTest::keyClicks(txtAdd, u"   "_s); // added, as it is not empty
    QTest::keyClick(txtAdd, Qt::Key_Return);
    QCOMPARE(f.fileBytes(), QByteArray("\xE2\x80\x8B\r\n\xC2\xA0\r\n   \r\nSynergy\r\n"));

    auto *list = f.find<QListView>("lstBuzzwords");
    list->clearSelection();
    const QStringList &entries = listSessionOf(window).list().entries();
    const int synergy = darkestIn(list, int(entries.indexOf(u"Synergy"_s)));
    QVERIFY2(synergy < 128, qPrintable(QString::number(synergy)));
    for (const QString &blank : {u"   "_s, u"\u00A0"_s, u"\u200B"_s}) {
        const int shown = darkestIn(list, int(entries.indexOf(blank)));
        QVERIFY2(shown < 230 && shown > synergy,
                 qPrintable(u"\"%1\": %2 against %3"_s.arg(blank).arg(shown).arg(synergy)));
    }

    // A blank entry is removed as any other is.
    clickRow(list, int(entries.indexOf(u"   "_s)));
    QTest::mouseClick(f.find<QPushButton>("btnDelete"), Qt::LeftButton);
    QCOMPARE(f.fileBytes(), QByteArray("\xE2\x80\x8B\r\n\xC2\xA0\r\nSynergy\r\n"));
}

void tst_frmMain::pastedLinesAddOneEntryEach()
{
    MainWindowFixture f;
    const QString folder = f.dir.filePath(u"later"_s);
    const QString path = folder + u"/Buzzwords.txt"_s;
    f.storePath(path); // its folder comes later: until then each save says it failed
    frmMain &window = f.start();
    f.find<QTabWidget>("SSTab1")->setCurrentIndex(1);
    auto *txtAdd = f.find<QLineEdit>("txtAdd");
    txtAdd->setFocus();

    QGuiApplication::clipboard()->setText(u"Synergy\r\nBlue sky\tthinking\n\n  \nParadigm shift\rSynergy\nsynergy\n"_s);
    QTest::keyClick(txtAdd, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(txtAdd->text().contains(u'\n')); // the box took the breaks as they were
    QTest::keyClick(txtAdd, Qt::Key_Return);
    QCOMPARE(listSessionOf(window).list().entries(), (QStringList{u"  "_s, u"Blue sky thinking"_s, u"Paradigm shift"_s,
                                                           u"Synergy"_s, u"synergy"_s}));
    QCOMPARE(f.dialogs.messages.size(), 1); // one save for the whole paste
    QCOMPARE(txtAdd->text(), QString());

    QVERIFY(QDir().mkpath(folder));
    QGuiApplication::clipboard()->setText(u"Paradigm shift\n\u0007Leverage\u2028Core competency\n"_s);
    QTest::keyClick(txtAdd, Qt::Key_V, Qt::ControlModifier);
    QTest::mouseClick(f.find<QPushButton>("btnAdd"), Qt::LeftButton);
    QCOMPARE(f.dialogs.messages.size(), 1);
    QCOMPARE(f.fileBytes(path), QByteArray("  \r\nBlue sky thinking\r\nCore competency\r\nLeverage\r\n"
                                           "Paradigm shift\r\nSynergy\r\nsynergy\r\n"));

    // Only breaks and nothing else: the box is emptied, nothing is added or saved.
    QFile::remove(path);
    txtAdd->setText(u"\r\n\n"_s);
    QTest::keyClick(txtAdd, Qt::Key_Return);
    QCOMPARE(txtAdd->text(), QString());
    QVERIFY(!QFile::exists(path));
}

void tst_frmMain::removingEntries()
{
    MainWindowFixture f;
    frmMain &window = f.startWithList("b\r\na\r\nc\r\n");
    f.find<QTabWidget>("SSTab1")->setCurrentIndex(1);
    auto *list = f.find<QListView>("lstBuzzwords");
    auto *btnDelete = f.find<QPushButton>("btnDelete");

    // No selection: nothing happens, the file is not rewritten.
    QTest::mouseClick(btnDelete, Qt::LeftButton);
    QCOMPARE(f.fileBytes(), QByteArray("b\r\na\r\nc\r\n"));

    selectRow(list, 1);
    QTest::mouseClick(btnDelete, Qt::LeftButton);
    QCOMPARE(f.fileBytes(), QByteArray("a\r\nc\r\n"));
    QVERIFY(list->selectionModel()->selectedRows().isEmpty()); // nothing else gets selected

    // The Delete key in the list does what "Downsize" does.
    selectRow(list, 0);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(f.fileBytes(), QByteArray("c\r\n"));

    selectRow(list, 0);
    QTest::mouseClick(btnDelete, Qt::LeftButton);
    QCOMPARE(f.fileBytes(), QByteArray());
    QCOMPARE(shownEntryCount(window), 0);

    // Clicked as a user does, the row is the current one too; after its removal
    // the view would select the next one, and a second click would remove it.
    listSessionOf(window).list().ReplaceAll({u"a"_s, u"b"_s, u"c"_s, u"d"_s});
    clickRow(list, 1);
    QCOMPARE(listSessionOf(window).list().List(list->selectionModel()->selectedRows().value(0).row()), u"b"_s);
    QTest::mouseClick(btnDelete, Qt::LeftButton);
    QVERIFY(list->selectionModel()->selectedRows().isEmpty());
    QTest::mouseClick(btnDelete, Qt::LeftButton);
    clickRow(list, 0);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Delete);
    QVERIFY(list->selectionModel()->selectedRows().isEmpty());
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(listSessionOf(window).list().entries(), (QStringList{u"c"_s, u"d"_s}));
    QCOMPARE(f.fileBytes(), QByteArray("c\r\nd\r\n"));
}

void tst_frmMain::reengineering()
{
    MainWindowFixture f;
    frmMain &window = f.startWithList("a\r\nb\r\n");
    auto *btnAll = f.find<QPushButton>("btnAll");
    f.find<QTabWidget>("SSTab1")->setCurrentIndex(1);

    f.dialogs.answers = {MessageRequest::Answer::No};
    QTest::mouseClick(btnAll, Qt::LeftButton);
    QCOMPARE(f.dialogs.messages.size(), 1);
    const MessageRequest &question = f.dialogs.messages.first();
    QCOMPARE(question.title, u"Re-engineer"_s);
    QCOMPARE(question.text, u"Re-engineering the list will remove all buzzwords!\nAre you sure?"_s);
    QCOMPARE(question.icon, MessageRequest::Icon::Question);
    QCOMPARE(question.buttons, MessageRequest::Buttons::YesNo);
    QCOMPARE(question.defaultButton, MessageRequest::Answer::No);
    QCOMPARE(f.fileBytes(), QByteArray("a\r\nb\r\n"));
    QCOMPARE(shownEntryCount(window), 2);

    f.dialogs.answers = {MessageRequest::Answer::Yes};
    QTest::mouseClick(btnAll, Qt::LeftButton);
    QCOMPARE(f.fileBytes(), QByteArray());
    QCOMPARE(shownEntryCount(window), 0);

    // Asked again on an empty list; Yes rewrites the empty file.
    QFile::remove(f.listPath());
    f.dialogs.answers = {MessageRequest::Answer::Yes};
    QTest::mouseClick(btnAll, Qt::LeftButton);
    QCOMPARE(f.dialogs.messages.size(), 3);
    QVERIFY(QFile::exists(f.listPath()));
    QCOMPARE(f.fileBytes(), QByteArray());
}

void tst_frmMain::failedSaveWarnsAndKeepsTheList()
{
    MainWindowFixture f;
    const QString folder = f.dir.filePath(u"later"_s);
    const QString path = folder + u"/Buzzwords.txt"_s;
    f.storePath(path);
    frmMain &window = f.start();
    auto *txtAdd = f.find<QLineEdit>("txtAdd");

    QTest::keyClicks(txtAdd, u"first"_s);
    QTest::keyClick(txtAdd, Qt::Key_Return);
    QCOMPARE(f.dialogs.messages.size(), 1);
    const MessageRequest &warning = f.dialogs.messages.first();
    QCOMPARE(warning.title, u"Quibbleton"_s);
    QCOMPARE(warning.icon, MessageRequest::Icon::Exclamation);
    QVERIFY2(warning.text.contains(path), qPrintable(warning.text));
    QVERIFY2(warning.detail.contains(u"does not exist"_s), qPrintable(warning.detail));
    QCOMPARE(listSessionOf(window).list().entries(), QStringList{u"first"_s});

    // The next change tries again, and writes the whole list.
    QVERIFY(QDir().mkpath(folder));
    QTest::keyClicks(txtAdd, u"second"_s);
    QTest::keyClick(txtAdd, Qt::Key_Return);
    QCOMPARE(f.dialogs.messages.size(), 1);
    QCOMPARE(f.fileBytes(path), QByteArray("first\r\nsecond\r\n"));
}

void tst_frmMain::closingSavesWhatIsPending()
{
    for (const bool folderBack : {true, false}) {
        MainWindowFixture f;
        const QString folder = f.dir.filePath(u"stick"_s);
        const QString path = folder + u"/Buzzwords.txt"_s;
        QVERIFY(QDir().mkpath(folder));
        f.storePath(path);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("kept\r\n");
        }
        frmMain &window = f.start();
        QVERIFY(QDir(folder).removeRecursively());
        auto *txtAdd = f.find<QLineEdit>("txtAdd");
        QTest::keyClicks(txtAdd, u"unsaved"_s);
        QTest::keyClick(txtAdd, Qt::Key_Return);
        QCOMPARE(f.dialogs.messages.size(), 1);

        if (folderBack)
            QVERIFY(QDir().mkpath(folder));
        else
            f.dialogs.answers = {MessageRequest::Answer::Cancel, MessageRequest::Answer::Close};
        const bool closed = window.close();
        QVERIFY2(closed == folderBack, qPrintable(f.dialogs.messages.last().detail));
        if (folderBack) {
            QCOMPARE(f.storedPath(), path);
            QCOMPARE(f.dialogs.messages.size(), 1);
            QCOMPARE(f.fileBytes(path), QByteArray("kept\r\nunsaved\r\n"));
        } else {
            // Asked whether to close and lose the change; Cancel keeps the window and the change.
            QCOMPARE(f.dialogs.messages.size(), 2);
            const MessageRequest &question = f.dialogs.messages.at(1);
            QCOMPARE(question.text, u"The change to the buzzword list in %1 was not saved. Close anyway? "
                                    u"The change will be lost."_s.arg(QDir::toNativeSeparators(path)));
            QVERIFY2(question.detail.contains(u"does not exist"_s), qPrintable(question.detail));
            QCOMPARE(question.buttons, MessageRequest::Buttons::CloseCancel);
            QCOMPARE(question.defaultButton, MessageRequest::Answer::Cancel);
            QVERIFY(window.isVisible());
            QVERIFY(listSessionOf(window).document().hasPendingEdits());
            QVERIFY(window.close());
            QCOMPARE(f.dialogs.messages.size(), 3);
            QVERIFY(!window.isVisible());
            QCOMPARE(f.storedPath(), path);
        }
    }

    // Nothing pending: closing writes nothing.
    MainWindowFixture f;
    frmMain &window = f.startWithList("a\r\n");
    QVERIFY(QFile::remove(f.listPath()));
    window.close();
    QVERIFY(!QFile::exists(f.listPath()));
}

namespace {

// Presses `button` of the next real message box as a user would, with the
// mouse; the box's text is kept in `text`.
void clickInNextBox(QMessageBox::StandardButton button, QString *text)
{
    auto *watch = new QTimer;
    watch->setInterval(20);
    QObject::connect(watch, &QTimer::timeout, watch, [watch, button, text] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        watch->stop(); // once only, even if the next box comes before it is gone
        watch->deleteLater();
        *text = box->text();
        QAbstractButton *pressed = box->button(button);
        if (!pressed) {
            *text = u"<the box has no such button>"_s;
            box->reject();
            return;
        }
        QTest::mouseClick(pressed, Qt::LeftButton);
    });
    watch->start();
}

} // namespace

void tst_frmMain::unwritableSettingsToldAtClose_data()
{
    QTest::addColumn<QString>("broken"); // what stands where the settings are written
    QTest::addColumn<bool>("realBox");
    for (const bool realBox : {false, true}) {
        const char *const box = realBox ? "the real box" : "the dialog seam";
        QTest::addRow("a folder as the settings file, %s", box) << u"folder"_s << realBox;
        QTest::addRow("a file as the settings folder, %s", box) << u"file"_s << realBox;
    }
}

// The window still closes, and says the list's location is not remembered, and why.
void tst_frmMain::unwritableSettingsToldAtClose()
{
    QFETCH(QString, broken);
    QFETCH(bool, realBox);
    MainWindowFixture f;
    const QString other = f.dir.filePath(u"other.txt"_s);
    f.writeList("kept\r\n");
    f.storePath(f.listPath());
    QtDialogs real;
    Dialogs &dialogs = realBox ? static_cast<Dialogs &>(real) : f.dialogs;
    frmMain window(dialogs);
    real.setParent(&window);
    window.form_load();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QLineEdit *>(u"txtPath"_s)->setText(other);

    const QString settingsFolder = f.dir.filePath(u"config/Quibbleton"_s);
    const QString settingsFile = settingsFolder + u"/Quibbleton.conf"_s;
    if (broken == u"folder"_s) {
        QVERIFY(QFile::remove(settingsFile));
        QVERIFY(QDir().mkpath(settingsFile));
    } else {
        QVERIFY(QDir(settingsFolder).removeRecursively());
        QVERIFY(writeBytes(settingsFolder, "not a folder"));
    }
    QString seen;
    if (realBox) {
        // The box opens over the window, which closes once it is answered.
        clickInNextBox(QMessageBox::Ok, &seen);
        QVERIFY(!window.close());
    } else {
        QVERIFY(window.close());
    }
    QTRY_VERIFY(!window.isVisible());
    if (!realBox) {
        QCOMPARE(f.dialogs.messages.size(), 1);
        seen = f.dialogs.messages.first().text + u' ' + f.dialogs.messages.first().detail;
    }
    QVERIFY2(seen.contains(u"The list location %1 will not be remembered"_s.arg(other)), qPrintable(seen));
    if (!realBox) // the real box was seen by its text
        QVERIFY2(seen.contains(settingsFile) && seen.contains(u"cannot be written ("_s), qPrintable(seen));
}

void tst_frmMain::closeQuestionWithTheRealBox()
{
    MainWindowFixture f;
    const QString path = f.listPath();
    f.writeList("kept\r\n");
    f.storePath(path);
    QtDialogs real;
    frmMain window(real);
    real.setParent(&window);
    window.form_load();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner)); // refused even to root

    QString seen;
    clickInNextBox(QMessageBox::Ok, &seen);
    auto *txtAdd = window.findChild<QLineEdit *>(u"txtAdd"_s);
    QTest::keyClicks(txtAdd, u"unsaved"_s);
    QTest::keyClick(txtAdd, Qt::Key_Return);
    QTRY_VERIFY2(seen.contains(u"could not be saved"_s), qPrintable(seen));
    QTRY_VERIFY(!QApplication::activeModalWidget());

    clickInNextBox(QMessageBox::Cancel, &seen);
    QVERIFY(!window.close());
    QTRY_VERIFY2(seen.endsWith(u"Close anyway? The change will be lost."_s), qPrintable(seen));
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY(window.isVisible());
    QVERIFY(listSessionOf(window).list().entries().contains(u"unsaved"_s));

    // The cause fixed while the window stayed open: the next close saves and asks nothing.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    seen.clear();
    QVERIFY(window.close());
    QCOMPARE(seen, QString());
    QCOMPARE(f.fileBytes(path), QByteArray("kept\r\nunsaved\r\n"));

    // Not fixed: Close ends it.
    frmMain again(real);
    real.setParent(&again);
    again.form_load();
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
    clickInNextBox(QMessageBox::Ok, &seen);
    auto *againAdd = again.findChild<QLineEdit *>(u"txtAdd"_s);
    QTest::keyClicks(againAdd, u"lost"_s);
    QTest::keyClick(againAdd, Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    clickInNextBox(QMessageBox::Close, &seen);
    QVERIFY(!again.close()); // not before the answer
    QTRY_VERIFY(!again.isVisible());
    QVERIFY(seen.contains(u"Close anyway?"_s));
    QCOMPARE(f.fileBytes(path), QByteArray("kept\r\nunsaved\r\n"));
}

void tst_frmMain::longPasteIsTakenWhole()
{
    MainWindowFixture f;
    frmMain &window = f.startWithList({});
    f.find<QTabWidget>("SSTab1")->setCurrentIndex(1);
    auto *txtAdd = f.find<QLineEdit>("txtAdd");
    txtAdd->setFocus();
    // 1,000 lines of 53 characters and a line break: 54,000 characters, far past a line edit's usual limit.
    QString pasted;
    QByteArray expected;
    for (int i = 0; i < 1000; ++i) {
        const QString line = u"Leverage the synergy of cross-functional team no. %1"_s.arg(i, 3, 10, QChar(u'0'));
        QCOMPARE(line.size(), 53);
        pasted += line + u'\n';
        expected += line.toUtf8() + "\r\n";
    }
    QCOMPARE(pasted.size(), 54000);
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(txtAdd, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(txtAdd->text().size(), pasted.size());
    QTest::keyClick(txtAdd, Qt::Key_Return);
    QCOMPARE(shownEntryCount(window), 1000);
    QCOMPARE(f.fileBytes(), expected);
    QCOMPARE(f.dialogs.messages.size(), 0);
}

void tst_frmMain::choosersOpenWhereTheFileIs()
{
    // First start: the default folder does not exist yet; it is made and the chooser opens there.
    {
        MainWindowFixture f;
        f.start();
        const QString defaultFolder = f.dir.filePath(u"data/Quibbleton"_s);
        QVERIFY(!QFileInfo::exists(defaultFolder));
        QTest::mouseClick(f.find<QPushButton>("btnPath"), Qt::LeftButton);
        QCOMPARE(f.dialogs.fileRequests.size(), 1);
        QCOMPARE(f.dialogs.fileRequests.first().presetPath, defaultFolder + u"/Buzzwords.txt"_s);
        QVERIFY(QFileInfo(defaultFolder).isDir());
    }
    // A location whose folders are gone: the nearest folder above that exists.
    MainWindowFixture f;
    f.storePath(f.dir.filePath(u"gone/deeper/Team list.txt"_s));
    f.start();
    QTest::mouseClick(f.find<QPushButton>("btnPath"), Qt::LeftButton);
    QCOMPARE(f.dialogs.fileRequests.first().presetPath, f.dir.filePath(u"Team list.txt"_s));
    QVERIFY(!QFileInfo::exists(f.dir.filePath(u"gone"_s))); // only the default folder is ever made

    // Save as PDF…: Documents when it exists, else the home folder; never the working folder.
    const QByteArray home = qgetenv("HOME");
    const auto restoreHome = qScopeGuard([home] { qputenv("HOME", home); });
    const QString newHome = f.dir.filePath(u"home"_s);
    QVERIFY(QDir().mkpath(newHome));
    qputenv("HOME", QFile::encodeName(newHome));
    QStringList enough;
    for (int i = 0; i < 30; ++i)
        enough.append(u"phrase %1"_s.arg(i));
    f.listSession().list().ReplaceAll(enough);
    f.window->SaveSheetsAsPdf();
    QCOMPARE(f.dialogs.saveRequests.size(), 1);
    QCOMPARE(QFileInfo(f.dialogs.saveRequests.last().presetPath).absolutePath(), newHome);
    QVERIFY(QDir(newHome).mkdir(u"Documents"_s));
    f.window->SaveSheetsAsPdf();
    QCOMPARE(QFileInfo(f.dialogs.saveRequests.last().presetPath).absolutePath(), newHome + u"/Documents"_s);
}

void tst_frmMain::openingAnotherList()
{
    MainWindowFixture f;
    frmMain &window = f.startWithList("ours\r\n");
    const QString other = f.dir.filePath(u"other list.txt"_s);
    QVERIFY(writeBytes(other, "theirs\r\nmore of theirs\r\n"));
    f.find<QTabWidget>("SSTab1")->setCurrentIndex(1);
    auto *list = f.find<QListView>("lstBuzzwords");
    QVERIFY(list->actions().contains(f.find<QAction>("mnuOpenList")));
    QCOMPARE(f.find<QAction>("mnuOpenList")->text(), u"Open list…"_s);

    // An edit first: saved to its own file before the other list is opened.
    auto *txtAdd = f.find<QLineEdit>("txtAdd");
    QTest::keyClicks(txtAdd, u"pending"_s);
    QVERIFY(QFile::setPermissions(f.listPath(), QFileDevice::ReadOwner)); // this save fails...
    QTest::keyClick(txtAdd, Qt::Key_Return);
    QCOMPARE(f.dialogs.messages.size(), 1);
    f.dialogs.files = {other};
    list->setFocus();
    QTest::keyClick(list, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(f.dialogs.fileRequests.size(), 1);
    QCOMPARE(f.dialogs.messages.size(), 2); // ...again: the other list is not opened
    QCOMPARE(listSessionOf(window).list().entries(), (QStringList{u"ours"_s, u"pending"_s}));
    QVERIFY(QFile::setPermissions(f.listPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    f.dialogs.files = {other};
    QTest::keyClick(list, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(f.dialogs.messages.size(), 2);
    QCOMPARE(f.fileBytes(), QByteArray("ours\r\npending\r\n"));
    QCOMPARE(listSessionOf(window).list().entries(), (QStringList{u"more of theirs"_s, u"theirs"_s}));
    QCOMPARE(f.find<QLineEdit>("txtPath")->text(), other);
    QCOMPARE(f.storedPath(), other);

    // Dropped on the list: that file is opened.
    const QString dropped = f.dir.filePath(u"dropped.txt"_s);
    QVERIFY(writeBytes(dropped, "from the desktop\r\n"));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(dropped)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &drop);
    QVERIFY(drop.isAccepted());
    QTRY_COMPARE(listSessionOf(window).list().entries(), QStringList{u"from the desktop"_s});
    QCOMPARE(f.find<QLineEdit>("txtPath")->text(), dropped);

    // A folder dropped is no list: said so, and nothing changes.
    data.setUrls({QUrl::fromLocalFile(f.dir.path())});
    QDragEnterEvent folderEnter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &folderEnter);
    QDropEvent folderDrop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &folderDrop);
    QTRY_COMPARE(f.dialogs.messages.size(), 3);
    QCOMPARE(f.dialogs.messages.last().text, u"%1 is not a file."_s.arg(f.dir.path()));
    QCOMPARE(f.find<QLineEdit>("txtPath")->text(), dropped);

    // A PDF is no list either: neither read nor taken as the location, and left as it was.
    const QString pdf = f.dir.filePath(u"cards.pdf"_s);
    const QByteArray pdfBytes("%PDF-1.4\n1 0 obj\n<<>>\nendobj\n");
    QVERIFY(writeBytes(pdf, pdfBytes));
    f.dialogs.files = {pdf};
    QTest::keyClick(list, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(f.dialogs.messages.size(), 4);
    QVERIFY2(f.dialogs.messages.last().text.contains(u"cards.pdf"_s), qPrintable(f.dialogs.messages.last().text));
    QCOMPARE(listSessionOf(window).list().entries(), QStringList{u"from the desktop"_s});
    QCOMPARE(f.find<QLineEdit>("txtPath")->text(), dropped);
    QCOMPARE(readBytes(pdf), pdfBytes);
}

void tst_frmMain::listFollowsOutsideChanges()
{
    MainWindowFixture f;
    frmMain &window = f.startWithList("apple\r\nbanana\r\ncherry\r\n");
    f.find<QTabWidget>("SSTab1")->setCurrentIndex(1);
    auto *list = f.find<QListView>("lstBuzzwords");
    selectRow(list, 1);

    const auto selected = [&] {
        const QModelIndexList rows = list->selectionModel()->selectedRows();
        return rows.isEmpty() ? u"<none>"_s : rows.first().data().toString();
    };
    // An editor saves the file with a line put in at the top.
    const auto writeElsewhere = [&](const QByteArray &bytes) {
        QSaveFile file(f.listPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        QVERIFY(file.commit());
    };
    writeElsewhere("aardvark\r\napple\r\nbanana\r\ncherry\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(shownEntryCount(window), 4, 20000);
    QCOMPARE(selected(), u"banana"_s); // the same entry, one row further down

    writeElsewhere("apple\r\ncherry\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(shownEntryCount(window), 2, 20000);
    QCOMPARE(selected(), u"<none>"_s);
    QCOMPARE(f.dialogs.messages.size(), 0);
}

void tst_frmMain::choosingTheFile()
{
    MainWindowFixture f;
    frmMain &window = f.startWithList("mine\r\n");
    auto *txtPath = f.find<QLineEdit>("txtPath");
    auto *btnPath = f.find<QPushButton>("btnPath");
    f.find<QTabWidget>("SSTab1")->setCurrentIndex(1);

    // An existing file with other entries: the list shown stays, the next change overwrites it.
    const QString other = f.dir.filePath(u"other.txt"_s);
    QFile otherFile(other);
    QVERIFY(otherFile.open(QIODevice::WriteOnly));
    otherFile.write("theirs\r\n");
    otherFile.close();
    f.dialogs.files = {other};
    QTest::mouseClick(btnPath, Qt::LeftButton);
    QCOMPARE(f.dialogs.fileRequests.size(), 1);
    const FileRequest &request = f.dialogs.fileRequests.first();
    QCOMPARE(request.title, u"Buzzword file location"_s);
    QCOMPARE(request.presetPath, f.listPath());
    QCOMPARE(request.filters, (QStringList{u"Quibbleton Files (buzzword.txt)"_s, u"Text Files (*.txt)"_s,
                                           u"All Files (*)"_s}));
    QCOMPARE(txtPath->text(), other);
    QCOMPARE(f.storedPath(), other);
    QCOMPARE(listSessionOf(window).list().entries(), QStringList{u"mine"_s});
    QCOMPARE(f.fileBytes(other), QByteArray("theirs\r\n"));

    // The next change asks before replacing it. No: nothing is written, the
    // change stays shown, and the warning says it was not saved.
    auto *txtAdd = f.find<QLineEdit>("txtAdd");
    f.dialogs.answers = {MessageRequest::Answer::No};
    QTest::keyClicks(txtAdd, u"more"_s);
    QTest::keyClick(txtAdd, Qt::Key_Return);
    QCOMPARE(f.dialogs.messages.size(), 2);
    const MessageRequest question = f.dialogs.messages.at(0);
    QCOMPARE(question.title, u"Quibbleton"_s);
    QCOMPARE(question.text, other + u" already exists.\nReplace its contents with this list?"_s);
    QCOMPARE(question.buttons, MessageRequest::Buttons::YesNo);
    QCOMPARE(question.defaultButton, MessageRequest::Answer::No);
    const MessageRequest warning = f.dialogs.messages.at(1);
    QVERIFY2(warning.text.contains(u"could not be saved"_s), qPrintable(warning.text));
    QVERIFY2(warning.detail.contains(u"not saved"_s), qPrintable(warning.detail));
    QCOMPARE(f.fileBytes(other), QByteArray("theirs\r\n"));
    QCOMPARE(listSessionOf(window).list().entries(), (QStringList{u"mine"_s, u"more"_s}));

    // Asked again at the next change; Yes writes the list shown, the pending change included.
    f.dialogs.answers = {MessageRequest::Answer::Yes};
    QTest::keyClicks(txtAdd, u"most"_s);
    QTest::keyClick(txtAdd, Qt::Key_Return);
    QCOMPARE(f.dialogs.messages.size(), 3);
    QCOMPARE(f.fileBytes(other), QByteArray("mine\r\nmore\r\nmost\r\n"));
    // From then on it is this list's file: no more questions.
    QTest::keyClicks(txtAdd, u"moreover"_s);
    QTest::keyClick(txtAdd, Qt::Key_Return);
    QCOMPARE(f.dialogs.messages.size(), 3);
    QCOMPARE(f.fileBytes(other), QByteArray("mine\r\nmore\r\nmoreover\r\nmost\r\n"));
    f.dialogs.messages.clear();

    // Cancelled: the field keeps its text, which is stored again.
    f.storePath(u"something else"_s);
    QTest::mouseClick(btnPath, Qt::LeftButton);
    QCOMPARE(txtPath->text(), other);
    QCOMPARE(f.storedPath(), other);

    // A new name in an existing folder is accepted.
    const QString fresh = f.dir.filePath(u"fresh.txt"_s);
    f.dialogs.files = {fresh};
    QTest::mouseClick(btnPath, Qt::LeftButton);
    QCOMPARE(txtPath->text(), fresh);
    QCOMPARE(f.dialogs.messages.size(), 0);
}

void tst_frmMain::chooserRefusesReadOnlyFile()
{
    MainWindowFixture f;
    f.storePath(f.listPath());
    f.start();
    const QString locked = f.dir.filePath(u"locked.txt"_s);
    QFile lockedFile(locked);
    QVERIFY(lockedFile.open(QIODevice::WriteOnly));
    lockedFile.close();
    QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner));
    const QString good = f.dir.filePath(u"good.txt"_s);
    f.dialogs.files = {locked, f.dir.filePath(u"no/such/folder.txt"_s), good};

    QTest::mouseClick(f.find<QPushButton>("btnPath"), Qt::LeftButton);
    QCOMPARE(f.dialogs.fileRequests.size(), 3);
    QCOMPARE(f.dialogs.fileRequests.at(1).presetPath, locked); // opens again where the user was
    QCOMPARE(f.dialogs.messages.size(), 2);
    QVERIFY(f.dialogs.messages.at(0).text.contains(u"read-only"_s));
    QVERIFY(f.dialogs.messages.at(1).text.contains(u"does not exist"_s));
    QCOMPARE(f.find<QLineEdit>("txtPath")->text(), good);
}

void tst_frmMain::locationAsTyped()
{
    MainWindowFixture f;
    const QString home = f.dir.filePath(u"home"_s);
    QVERIFY(QDir().mkpath(home + u"/lists"_s));
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home));
    const QString oldFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(home)); // where a relative path would land
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", oldHome);
        QDir::setCurrent(oldFolder);
    });
    QFile list(home + u"/lists/mine.txt"_s);
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("mine\r\n");
    list.close();

    // "~" is the home folder, for reading and for saving; the text is stored as typed.
    f.storePath(u"~/lists/mine.txt"_s);
    frmMain &window = f.start();
    QCOMPARE(listSessionOf(window).list().entries(), QStringList{u"mine"_s});
    auto *txtPath = f.find<QLineEdit>("txtPath");
    auto *txtAdd = f.find<QLineEdit>("txtAdd");
    const auto add = [&](const QString &text) {
        QTest::keyClicks(txtAdd, text);
        QTest::keyClick(txtAdd, Qt::Key_Return);
    };
    add(u"more"_s);
    QCOMPARE(f.fileBytes(home + u"/lists/mine.txt"_s), QByteArray("mine\r\nmore\r\n"));
    QCOMPARE(f.dialogs.messages.size(), 0);

    // A relative path is not saved to; the change stays shown.
    txtPath->setText(u"relative.txt"_s);
    add(u"kept"_s);
    QCOMPARE(f.dialogs.messages.size(), 1);
    QCOMPARE(f.dialogs.messages.last().text, u"The buzzword list could not be saved to relative.txt."_s);
    QVERIFY2(f.dialogs.messages.last().detail.contains(u"is not a full path"_s),
             qPrintable(f.dialogs.messages.last().detail));
    QVERIFY(listSessionOf(window).list().entries().contains(u"kept"_s));
    QCOMPARE(QDir(home).entryList(QDir::Files), QStringList());

    // No path at all: one plain sentence.
    txtPath->clear();
    add(u"again"_s);
    QCOMPARE(f.dialogs.messages.size(), 2);
    QCOMPARE(f.dialogs.messages.last().text, u"No file is set for the buzzword list, so this change is not saved."_s);
    QCOMPARE(f.dialogs.messages.last().detail, QString());

    txtPath->setText(u"relative.txt"_s);
    f.dialogs.answers = {MessageRequest::Answer::Close}; // the changes that could not be saved go
    QVERIFY(window.close());
    QCOMPARE(f.storedPath(), u"relative.txt"_s);

    // Not read at the next start from wherever the program was started; the
    // first save will say why.
    QFile stray(home + u"/relative.txt"_s);
    QVERIFY(stray.open(QIODevice::WriteOnly));
    stray.write("stray\r\n");
    stray.close();
    f.dialogs.messages.clear();
    frmMain &again = f.start();
    QCOMPARE(shownEntryCount(again), 0);
    QCOMPARE(f.dialogs.messages.size(), 0);
}

void tst_frmMain::tooFewBuzzwords()
{
    MainWindowFixture f;
    frmMain &window = f.startWithList(MainWindowFixture::numberedList(23));
    f.find<QCheckBox>("chkPreview")->setChecked(true);
    f.dialogs.onMessage = [&](const MessageRequest &) { QCOMPARE(window.cursor().shape(), Qt::ArrowCursor); };
    QTest::mouseClick(f.find<QPushButton>("btnPrint"), Qt::LeftButton);

    QCOMPARE(f.dialogs.messages.size(), 2);
    for (const MessageRequest &warning : f.dialogs.messages) {
        QCOMPARE(warning.title, u"Insufficient Buzzword Headcount"_s);
        QCOMPARE(warning.icon, MessageRequest::Icon::Exclamation);
        QCOMPARE(warning.buttons, MessageRequest::Buttons::Ok);
    }
    QCOMPARE(f.dialogs.messages[0].text, u"This duh-sn't work very well\nwith less than 24 buzzwords..."_s);
    QCOMPARE(f.dialogs.messages[1].text, u"...and let's face it, if you can't\ncome up with more than 24 buzzwords,\n"
                                         u"you probably don't need the card!"_s);
    QVERIFY(!window.preview());
}

void tst_frmMain::headcountIsOfUsableBuzzwords_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<bool>("enough");
    const QByteArray twelve = MainWindowFixture::numberedList(12);
    const QByteArray many = MainWindowFixture::numberedList(23);
    QTest::newRow("24 different") << MainWindowFixture::numberedList(24) << true;
    QTest::newRow("12 twice") << twelve + twelve << false;
    QTest::newRow("23 and an empty line") << QByteArray("\r\n" + many) << false;
    QTest::newRow("23 and a line of spaces") << QByteArray(many + "   \r\n") << false;
    QTest::newRow("23 and Bite Me") << QByteArray(many + "Bite Me\r\n") << false;
    QTest::newRow("23 and bite me") << QByteArray(many + "bite me\r\n") << true; // compared exactly
    QTest::newRow("12 in two cases") << twelve + twelve.toUpper() << true;
    // A phrase is told apart as a square shows it: spaces at its ends show nothing.
    QTest::newRow("23 and one with a trailing space") << QByteArray(many + "entry 1 \r\n") << false;
    QTest::newRow("23 and one of invisible characters") << QByteArray(many + "\xE2\x80\x8B\xC2\xAD\r\n") << false;
    QTest::newRow("23 and Bite Me spaced") << QByteArray(many + " Bite  Me\r\n") << false;
}

// The count held against 24 is of the different texts that can fill a
// square: repeats, texts that show nothing and the centre's "Bite Me" do not count.
void tst_frmMain::headcountIsOfUsableBuzzwords()
{
    QFETCH(QByteArray, list);
    QFETCH(bool, enough);
    MainWindowFixture f;
    frmMain &window = f.startWithList(list);
    QVERIFY(shownEntryCount(window) >= 24);
    f.find<QCheckBox>("chkPreview")->setChecked(true);
    QTest::mouseClick(f.find<QPushButton>("btnPrint"), Qt::LeftButton);
    if (enough) {
        QCOMPARE(f.dialogs.messages.size(), 0);
        QVERIFY(window.preview());
    } else {
        QCOMPARE(f.dialogs.messages.size(), 2);
        QCOMPARE(f.dialogs.messages[0].title, u"Insufficient Buzzword Headcount"_s);
        QCOMPARE(f.dialogs.messages[1].title, u"Insufficient Buzzword Headcount"_s);
        QVERIFY(!window.preview());
    }
}

void tst_frmMain::previewDrawsOneSheet()
{
    MainWindowFixture f;
    frmMain &window = f.startWithList(MainWindowFixture::numberedList(24));
    f.find<QCheckBox>("chkPreview")->setChecked(true);
    auto *up = f.find<QWidget>("udNumCopies");
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(up, Qt::Key_Up);
    QCOMPARE(f.find<QLineEdit>("txtNumCopies")->text(), u"5"_s);

    QTest::mouseClick(f.find<QPushButton>("btnPrint"), Qt::LeftButton);
    QVERIFY(window.preview());
    QVERIFY(window.preview()->isVisible());
    QCOMPARE(window.preview()->windowTitle(), u"Quibbleton Preview"_s);
    QCOMPARE(f.dialogs.messages.size(), 0); // no printer was asked for
    const QImage sheet = window.preview()->drawing();
    QCOMPARE(sheet.pixelColor(5, 5), QColor(Qt::white));
    // The first card's B tile, one pixel inside the outline at (100, header band) twips.
    const int bandPixels = int(window.preview()->surface().TextHeight({}) * 3 / 15);
    QCOMPARE(sheet.pixelColor(100 / 15 + 3, bandPixels + 3), QColor(192, 192, 192));
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
}

void tst_frmMain::copiesPrintOneSheetEach()
{
    MainWindowFixture f;
    frmMain &window = f.startWithList(MainWindowFixture::numberedList(30));
    auto *up = f.find<QWidget>("udNumCopies");
    QTest::keyClick(up, Qt::Key_Up);
    QTest::keyClick(up, Qt::Key_Up);
    QList<Qt::CursorShape> pointerWhileShown;
    f.dialogs.onMessage = [&](const MessageRequest &) { pointerWhileShown.append(window.cursor().shape()); };

    QTest::mouseClick(f.find<QPushButton>("btnPrint"), Qt::LeftButton);
    // The run goes on while the window handles its events.
    QTRY_VERIFY_WITH_TIMEOUT(!window.printing(), 30000);
    // Three sheets attempted, each failing with the reason (no print service
    // answers at CUPS_SERVER here), the pointer busy meanwhile.
    QCOMPARE(f.dialogs.messages.size(), 3);
    for (const MessageRequest &error : f.dialogs.messages) {
        QCOMPARE(error.text, u"Error"_s);
        QCOMPARE(error.title, u"Quibbleton"_s);
        QCOMPARE(error.icon, MessageRequest::Icon::Critical);
        // The reason, and where to turn without a printer.
        QVERIFY2(error.detail.startsWith(u"The print service is not running.\n"_s)
                     && error.detail.contains(u"\"Save as PDF…\""_s) && error.detail.contains(u"Ctrl+Shift+S"_s),
                 qPrintable(error.detail));
    }
    QCOMPARE(pointerWhileShown, QList<Qt::CursorShape>(3, Qt::WaitCursor));
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!window.preview()); // printing never opens the preview
}

void tst_frmMain::copiesField()
{
    MainWindowFixture f;
    f.storePath(f.listPath());
    f.start();
    auto *copies = f.find<QLineEdit>("txtNumCopies");
    auto *arrows = f.find<QWidget>("udNumCopies");

    copies->setFocus();
    QTest::keyClicks(copies, u"9a-"_s);
    QTest::keyClick(copies, Qt::Key_Backspace);
    QTest::keyClick(copies, Qt::Key_Delete);
    QCOMPARE(copies->text(), u"1"_s);

    QTest::keyClick(arrows, Qt::Key_Down);
    QCOMPARE(copies->text(), u"1"_s);
    const QList<QToolButton *> buttons = arrows->findChildren<QToolButton *>();
    QCOMPARE(buttons.size(), 2);
    QToolButton *upArrow = buttons[0]->arrowType() == Qt::UpArrow ? buttons[0] : buttons[1];
    for (int i = 0; i < 30; ++i)
        QTest::mouseClick(upArrow, Qt::LeftButton);
    QCOMPARE(copies->text(), u"25"_s);
}

void tst_frmMain::copiesFieldKeyFilter_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text"); // the field's text after the key, from "1"
    QTest::newRow("digit") << int(Qt::Key_7) << u"17"_s;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << QString();
    QTest::newRow("letter") << int(Qt::Key_X) << u"1"_s;
    QTest::newRow("space") << int(Qt::Key_Space) << u"1"_s;
    QTest::newRow("minus") << int(Qt::Key_Minus) << u"1"_s;
}

// The copies field's key filter: digits and backspace pass, anything else is
// swallowed. The field is read-only to the user; made writable here, what
// the filter lets through shows in its text.
void tst_frmMain::copiesFieldKeyFilter()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    MainWindowFixture f;
    f.storePath(f.listPath());
    f.start();
    auto *copies = f.find<QLineEdit>("txtNumCopies");
    QCOMPARE(copies->text(), u"1"_s);
    copies->setReadOnly(false);
    copies->setFocus();
    copies->setCursorPosition(int(copies->text().size()));
    QTest::keyClick(copies, Qt::Key(key));
    QCOMPARE(copies->text(), text);
}

void tst_frmMain::closingEndsThePreviewToo()
{
    MainWindowFixture f;
    frmMain &window = f.startWithList(MainWindowFixture::numberedList(24));
    f.find<QCheckBox>("chkPreview")->setChecked(true);
    QTest::mouseClick(f.find<QPushButton>("btnPrint"), Qt::LeftButton);
    QPointer<Preview> preview = window.preview();
    QVERIFY(preview && preview->isVisible());
    f.storePath(u"stale"_s);
    window.close();
    QCOMPARE(f.storedPath(), f.listPath());
    QTRY_VERIFY(!preview || !preview->isVisible());
}

void tst_frmMain::everyWindowHasTheProgramIcon()
{
    MainWindowFixture f;
    f.storePath(f.listPath());
    frmMain &window = f.start();
    const QIcon icon = window.windowIcon();
    QVERIFY(!icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (const QSize size : {QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(128, 128)})
        QVERIFY2(sizes.contains(size), qPrintable(u"no %1 px icon"_s.arg(size.width())));
    // The program's own drawing, not a default: the 32 px one has its yellow card.
    const QImage image = icon.pixmap(QSize(32, 32)).toImage();
    QCOMPARE(image.size(), QSize(32, 32));
    QVERIFY(qAlpha(image.pixel(31, 31)) < 128); // the cut-away corner is transparent
    const QColor middle = image.pixelColor(4, 20);
    QVERIFY2(middle.red() > 200 && middle.green() > 200, qPrintable(middle.name()));

    window.showPreview();
    QVERIFY(window.preview());
    QCOMPARE(window.preview()->windowIcon().cacheKey(), icon.cacheKey());
}

QTEST_MAIN(tst_frmMain)
void tst_frmMain::openingTheListTabFocusesAdd_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("click on the tab") << false;
    QTest::newRow("arrow key on the tab strip") << true;
}

// A user who opens the Buzzwords tab and types adds a phrase: the typing
// never goes into the file's location.
void tst_frmMain::openingTheListTabFocusesAdd()
{
    QFETCH(bool, byKey);
    MainWindowFixture f;
    f.storePath(f.listPath());
    frmMain &window = f.start();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTabBar *strip = f.find<QTabWidget>("SSTab1")->tabBar();
    if (byKey) {
        strip->setFocus();
        QTest::keyClick(strip, Qt::Key_Right);
    } else {
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(1).center());
    }
    QCOMPARE(f.find<QTabWidget>("SSTab1")->currentIndex(), 1);
    auto *txtAdd = f.find<QLineEdit>("txtAdd");
    QCOMPARE(QApplication::focusWidget(), txtAdd);
    const QString location = f.find<QLineEdit>("txtPath")->text();
    QTest::keyClicks(QApplication::focusWidget(), u"Synergy"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(listSessionOf(window).list().entries(), QStringList{u"Synergy"_s});
    QCOMPARE(f.find<QLineEdit>("txtPath")->text(), location);
}

// Lists are text files of any name: "Open list…" shows them all at first,
// in the real chooser too.
void tst_frmMain::openListStartsOnTextFiles()
{
    MainWindowFixture f;
    f.startWithList("mine\r\n");
    QFile other(f.dir.filePath(u"standup.txt"_s));
    QVERIFY2(other.open(QIODevice::WriteOnly), qPrintable(other.errorString()));
    other.write("theirs\r\n");
    other.close();
    f.find<QAction>("mnuOpenList")->trigger(); // cancelled
    QCOMPARE(f.dialogs.fileRequests.size(), 1);
    const FileRequest request = f.dialogs.fileRequests.first();
    QCOMPARE(request.title, u"Open list"_s);
    QCOMPARE(request.filters.first(), u"Text Files (*.txt)"_s);
    QVERIFY(request.filters.contains(u"All Files (*)"_s));

    const std::unique_ptr<QFileDialog> chooser = makeFileChooser(request);
    QCOMPARE(chooser->selectedNameFilter(), u"Text Files (*.txt)"_s);
    chooser->show();
    QVERIFY(QTest::qWaitForWindowExposed(chooser.get()));
    chooser->setDirectory(f.dir.path());
    auto *name = chooser->findChild<QLineEdit *>(u"fileNameEdit"_s);
    QVERIFY(name);
    name->selectAll();
    QTest::keyClicks(name, u"standup.txt"_s);
    QSignalSpy chosen(chooser.get(), &QFileDialog::fileSelected);
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().first().toString(), other.fileName());
}

#include "tst_frmmain.moc"
