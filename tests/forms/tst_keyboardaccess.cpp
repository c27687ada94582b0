// The main window without a mouse: the focus order, tabs and buttons from
// the keyboard, a visible focus mark on every control that takes the focus;
// and for screen readers, the window as a frame and a name and a description
// on every control in the accessibility tree.
#include "support/mainwindowfixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

using namespace Qt::StringLiterals;

// Each slot builds its own MainWindowFixture and starts its own window, so nothing carries from
// one test function to the next; QTEST_MAIN runs the private slots as test cases, and the _data
// slot feeds its rows to enterPressesTheFocusedButton.
class tst_KeyboardAccess : public QObject
{
    Q_OBJECT
private slots:
    void focusOrder();
    void tabsAndButtonsByKeyboard();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void copiesFieldStepsWithTheArrowKeys();
    void everyFocusableControlShowsAFocusMark();
    void everyControlHasANameAndDescription();
    void theWindowIsAFrameWithItsTitle();
};

// For each tab it focuses the first expected control, presses Tab once fewer than the list is long
// and records the focus widget's object name after each press; tab 0 lists 8 names, so 7 presses,
// and since the list ends on the name it began with, the chain must wrap from the tab strip back
// to the first field.
void tst_KeyboardAccess::focusOrder()
{
    MainWindowFixture f;
    f.storePath(f.listPath());
    frmMain &window = f.start();
    // QApplication::focusWidget() reports the focus in the active window, so the object names read
    // below depend on this window being active first.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *tabs = f.find<QTabWidget>("SSTab1");

    // Controls of hidden tabs are skipped; the tab strip comes last.
    const QList<QPair<int, QStringList>> orders{
        {0, {u"txtHeader"_s, u"txtFooter"_s, u"txtNumCopies"_s, u"udNumCopies"_s, u"chkPreview"_s, u"btnPrint"_s,
             u"qt_tabwidget_tabbar"_s, u"txtHeader"_s}},
        {1, {u"txtPath"_s, u"btnPath"_s, u"txtAdd"_s, u"lstBuzzwords"_s, u"btnAdd"_s, u"btnDelete"_s, u"btnAll"_s,
             u"qt_tabwidget_tabbar"_s, u"txtPath"_s}},
    };
    for (const auto &[tab, expected] : orders) {
        tabs->setCurrentIndex(tab);
        // find takes a const char *, so the first expected object name is converted to Latin-1
        // before the control is focused.
        f.find<QWidget>(expected.first().toLatin1().constData())->setFocus();
        // The record starts with whoever took the focus, so a control that refuses it shows up as
        // a mismatch in the first entry rather than being passed over.
        QStringList seen{QApplication::focusWidget()->objectName()};
        for (qsizetype i = 1; i < expected.size(); ++i) {
            // Each press goes to the current focus holder, so every step continues from where the
            // previous Tab left the focus.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen.append(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(seen, expected);
    }
}

void tst_KeyboardAccess::tabsAndButtonsByKeyboard()
{
    MainWindowFixture f;
    f.storePath(f.listPath());
    frmMain &window = f.start();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *tabs = f.find<QTabWidget>("SSTab1");
    // The Right arrow goes to the tab strip itself, so the strip must hold the focus; it moves the
    // current tab from 0 to 1, after which the Buzzwords controls are visible and the Cards
    // controls hidden.
    tabs->tabBar()->setFocus();
    QTest::keyClick(tabs->tabBar(), Qt::Key_Right);
    QCOMPARE(tabs->currentIndex(), 1);
    QVERIFY(f.find<QLineEdit>("txtAdd")->isVisible());
    QVERIFY(!f.find<QLineEdit>("txtHeader")->isVisible());

    // Type an entry, then press "Leverage" with the space bar.
    auto *txtAdd = f.find<QLineEdit>("txtAdd");
    txtAdd->setFocus();
    QTest::keyClicks(txtAdd, u"Circle back"_s);
    auto *btnAdd = f.find<QPushButton>("btnAdd");
    btnAdd->setFocus();
    QTest::keyClick(btnAdd, Qt::Key_Space);
    // One typed entry becomes the whole list, and the file holds it as one line ending in CR LF:
    // "Circle back\r\n".
    QCOMPARE(listSessionOf(window).list().entries(), QStringList{u"Circle back"_s});
    QCOMPARE(f.fileBytes(), QByteArray("Circle back\r\n"));

    // The check box and the print button from the keyboard.
    tabs->setCurrentIndex(0);
    auto *preview = f.find<QCheckBox>("chkPreview");
    preview->setFocus();
    // Space toggles the focused check box from unchecked to checked.
    QTest::keyClick(preview, Qt::Key_Space);
    QVERIFY(preview->isChecked());
    auto *print = f.find<QPushButton>("btnPrint");
    print->setFocus();
    QTest::keyClick(print, Qt::Key_Space);
    QCOMPARE(f.dialogs.messages.size(), 2); // too few buzzwords: the two warnings
}

// Each row gives the button to focus, the key to press, and the message boxes, file-chooser
// requests and list entries expected afterwards.
void tst_KeyboardAccess::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("messages");
    QTest::addColumn<int>("chooserRequests");
    QTest::addColumn<QStringList>("entries");
    // "Generate Hardcopy" with an empty list: its two warnings.
    QTest::newRow("Return on btnPrint") << u"btnPrint"_s << int(Qt::Key_Return) << 2 << 0 << QStringList();
    QTest::newRow("Enter on btnPrint") << u"btnPrint"_s << int(Qt::Key_Enter) << 2 << 0 << QStringList();
    // The path button asks for a file once and shows no message box.
    QTest::newRow("Return on btnPath") << u"btnPath"_s << int(Qt::Key_Return) << 0 << 1 << QStringList();
    // The add button takes the "Pivot" typed into txtAdd by the test before every row, so both
    // Return and Enter leave a one-entry list.
    QTest::newRow("Return on btnAdd") << u"btnAdd"_s << int(Qt::Key_Return) << 0 << 0 << QStringList{u"Pivot"_s};
    QTest::newRow("Enter on btnAdd") << u"btnAdd"_s << int(Qt::Key_Enter) << 0 << 0 << QStringList{u"Pivot"_s};
    // The question before the list is emptied (answered No here).
    QTest::newRow("Return on btnAll") << u"btnAll"_s << int(Qt::Key_Return) << 1 << 0 << QStringList();
}

void tst_KeyboardAccess::enterPressesTheFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, messages);
    QFETCH(int, chooserRequests);
    QFETCH(QStringList, entries);

    MainWindowFixture f;
    f.storePath(f.listPath());
    frmMain &window = f.start();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *tabs = f.find<QTabWidget>("SSTab1");
    auto *pushButton = f.find<QPushButton>(button.toLatin1().constData());
    // btnPrint is on tab 0 and the other buttons on tab 1, so the tab holding the button is shown
    // before it is focused.
    tabs->setCurrentIndex(button == u"btnPrint"_s ? 0 : 1);
    f.find<QLineEdit>("txtAdd")->setText(u"Pivot"_s);
    pushButton->setFocus();
    // Checks that the focus really arrived, since the point is that the key acts on the focused
    // button.
    QCOMPARE(QApplication::focusWidget(), pushButton);

    // Qt::Key_Enter is the keypad key, so it is sent with KeypadModifier as a keypad would send
    // it; Return goes with no modifier.
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(pushButton, Qt::Key(key), modifiers);
    QCOMPARE(f.dialogs.messages.size(), messages);
    QCOMPARE(f.dialogs.fileRequests.size(), chooserRequests);
    QCOMPARE(listSessionOf(window).list().entries(), entries);

    // A held key presses the button once, not once for every repeat.
    f.dialogs.messages.clear();
    f.dialogs.fileRequests.clear();
    // The final true marks the event as an auto-repeat, and sendEvent delivers it straight to the
    // button with no release.
    QKeyEvent repeat(QEvent::KeyPress, key, modifiers, QString(), true);
    QApplication::sendEvent(pushButton, &repeat);
    QCOMPARE(f.dialogs.messages.size(), 0);
    QCOMPARE(f.dialogs.fileRequests.size(), 0);
}

void tst_KeyboardAccess::copiesFieldStepsWithTheArrowKeys()
{
    MainWindowFixture f;
    f.storePath(f.listPath());
    frmMain &window = f.start();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *copies = f.find<QLineEdit>("txtNumCopies");
    auto *arrows = f.find<QWidget>("udNumCopies");

    // Each key steps one copy, as a click on an arrow does, from the field and from the arrows.
    const QList<QPair<Qt::Key, QString>> steps{
        {Qt::Key_Up, u"2"_s},     {Qt::Key_PageUp, u"3"_s}, {Qt::Key_Down, u"2"_s},
        {Qt::Key_PageDown, u"1"_s}, {Qt::Key_Down, u"1"_s}, {Qt::Key_PageDown, u"1"_s},
    };
    // The same table serves both targets: the first pass ends at "1", where the second pass
    // starts, so the values match again.
    for (QWidget *target : {static_cast<QWidget *>(copies), arrows}) {
        target->setFocus();
        // From 1: Up gives 2, PageUp 3, Down 2, PageDown 1, then Down and PageDown both stay at 1,
        // the lower bound.
        for (const auto &[key, expected] : steps) {
            QTest::keyClick(target, key);
            QCOMPARE(copies->text(), expected);
            QCOMPARE(QApplication::focusWidget(), target); // the focus stays where it was
        }
    }
    copies->setFocus();
    // Thirty Up presses from 1 stop at 25, the upper bound.
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(copies, Qt::Key_Up);
    QCOMPARE(copies->text(), u"25"_s);
    // Typing still changes nothing.
    QTest::keyClicks(copies, u"3"_s);
    // Typing a digit and deleting one leave "25" unchanged, so the field takes its value only from
    // the steps.
    QTest::keyClick(copies, Qt::Key_Backspace);
    QCOMPARE(copies->text(), u"25"_s);
}

void tst_KeyboardAccess::everyFocusableControlShowsAFocusMark()
{
    MainWindowFixture f;
    frmMain &window = f.startWithList(MainWindowFixture::numberedList(3));
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *tabs = f.find<QTabWidget>("SSTab1");

    // Moving with Tab, as a keyboard user does (styles draw focus marks only then):
    // each control must look different once the focus arrives.
    QStringList unmarked;
    // A set, so a control reached on several presses or both tabs counts once.
    QSet<QWidget *> checked;
    for (const auto &[tab, first] : {std::pair{0, "txtHeader"}, std::pair{1, "txtPath"}}) {
        tabs->setCurrentIndex(tab);
        f.find<QWidget>(first)->setFocus();
        // The tab strip is part of the Tab chain on both tabs, as focusOrder shows, so it joins
        // each tab's candidates.
        QList<QWidget *> focusable{tabs->tabBar()};
        // Candidates are the visible children of the current page that accept Tab focus; those of
        // the hidden page are skipped.
        for (QWidget *control : tabs->widget(tab)->findChildren<QWidget *>())
            if (control->isVisible() && (control->focusPolicy() & Qt::TabFocus))
                focusable.append(control);
        // Snapshots are kept per tab, since the strip and the pages look different on each.
        QHash<QWidget *, QImage> unfocused;
        // One press more than there are candidates: the first field had the focus at the start and
        // so has no snapshot yet, and the extra press brings Tab back to it once one exists; tab 0
        // has 7 candidates, so 8 presses.
        for (qsizetype step = 0; step <= focusable.size(); ++step) {
            // Only the first unfocused look of each control is kept, taken before the press that
            // may focus it.
            for (QWidget *control : focusable)
                if (!control->hasFocus() && !unfocused.contains(control))
                    unfocused.insert(control, control->grab().toImage());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *now = QApplication::focusWidget();
            QVERIFY(focusable.contains(now));
            // A control is judged only once it has an unfocused snapshot; looking identical with
            // the focus means it shows no mark.
            if (unfocused.contains(now) && now->grab().toImage() == unfocused.value(now))
                unmarked.append(now->objectName());
            checked.insert(now);
        }
    }
    QVERIFY2(unmarked.isEmpty(), qPrintable(u"no focus mark on "_s + unmarked.join(u", "_s)));
    // The tab strip plus 6 controls of "Cards" and 7 of "Buzzwords": 14 distinct controls.
    QCOMPARE(checked.size(), 1 + 6 + 7); // the tab strip, and the controls of "Cards" and "Buzzwords"
}

void tst_KeyboardAccess::everyControlHasANameAndDescription()
{
    MainWindowFixture f;
    f.storePath(f.listPath());
    frmMain &window = f.start();

    QStringList missing;
    int controls = 0;
    // A std::function, so the lambda can call itself for each child.
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        // An invisible node is skipped with all its children, so each pass checks only the page of
        // the tab showing.
        if (node->state().invisible)
            return;
        const QString objectName = node->object() ? node->object()->objectName() : QString();
        const QAccessible::Role role = node->role();
        // Controls are picked by accessible role; an UpDown is included by its class, whatever
        // role it reports.
        const bool isControl = role == QAccessible::EditableText || role == QAccessible::PushButton
                               || role == QAccessible::CheckBox || role == QAccessible::List
                               || role == QAccessible::PageTab || role == QAccessible::Graphic
                               || role == QAccessible::SpinBox
                               || (node->object() && node->object()->inherits("UpDown"));
        if (isControl) {
            ++controls;
            if (node->text(QAccessible::Name).trimmed().isEmpty())
                missing.append(u"%1 (role %2) has no name"_s.arg(objectName).arg(int(role)));
            // Page tabs need only a name; every other control needs a description too.
            if (role != QAccessible::PageTab && node->text(QAccessible::Description).trimmed().isEmpty())
                missing.append(u"%1 has no description"_s.arg(objectName));
        }
        for (int i = 0; i < node->childCount(); ++i) {
            if (QAccessibleInterface *child = node->child(i))
                walk(child);
        }
    };
    // The tree is walked once per tab, and the count adds up over all three passes, so a control
    // visible on several tabs counts each time.
    for (int tab = 0; tab < 3; ++tab) {
        f.find<QTabWidget>("SSTab1")->setCurrentIndex(tab);
        walk(QAccessible::queryAccessibleInterface(&window));
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
    QVERIFY2(controls >= 20, qPrintable(u"only %1 controls found"_s.arg(controls)));

    // Fields are named by their labels.
    const auto nameOf = [&](const char *objectName) {
        // Reads the accessible name of the widget with the given object name.
        return QAccessible::queryAccessibleInterface(f.find<QWidget>(objectName))->text(QAccessible::Name);
    };
    QCOMPARE(nameOf("txtHeader"), u"Header"_s);
    QCOMPARE(nameOf("txtFooter"), u"Footer"_s);
    QCOMPARE(nameOf("txtNumCopies"), u"Copies"_s);
    QCOMPARE(nameOf("txtPath"), u"Location of buzzword file:"_s);
    QCOMPARE(nameOf("txtAdd"), u"Add Buzzwords"_s);
    QCOMPARE(nameOf("btnAdd"), u"Leverage"_s);
    QCOMPARE(nameOf("Picture2"), u"A busy bee"_s);
}

void tst_KeyboardAccess::theWindowIsAFrameWithItsTitle()
{
    MainWindowFixture f;
    f.storePath(f.listPath());
    frmMain &window = f.start();
    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(&window);
    QVERIFY(frame);
    QCOMPARE(frame->role(), QAccessible::Window);
    QCOMPARE(frame->text(QAccessible::Name), u"Quibbleton"_s);

    // The tab control takes the focus for its strip: both are named, and so are the pages.
    auto *tabs = f.find<QTabWidget>("SSTab1");
    QAccessibleInterface *control = QAccessible::queryAccessibleInterface(tabs);
    // The tab widget itself must accept the focus and carry a name, besides its strip.
    QVERIFY(control->state().focusable);
    QCOMPARE(control->text(QAccessible::Name), u"Tabs"_s);
    QAccessibleInterface *strip = QAccessible::queryAccessibleInterface(tabs->tabBar());
    QCOMPARE(strip->role(), QAccessible::PageTabList);
    QCOMPARE(strip->text(QAccessible::Name), u"Cards"_s); // the tab showing
    // Each page is named after the text on its tab.
    for (int tab = 0; tab < tabs->count(); ++tab)
        QCOMPARE(QAccessible::queryAccessibleInterface(tabs->widget(tab))->text(QAccessible::Name), tabs->tabText(tab));

    // The preview is a frame too.
    window.showPreview();
    QAccessibleInterface *preview = QAccessible::queryAccessibleInterface(window.preview());
    QCOMPARE(preview->role(), QAccessible::Window);
    QCOMPARE(preview->text(QAccessible::Name), u"Quibbleton Preview"_s);
}

QTEST_MAIN(tst_KeyboardAccess)
#include "tst_keyboardaccess.moc"
