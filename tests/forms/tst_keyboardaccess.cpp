// The main window without a mouse: the focus order, tabs and buttons from
// the keyboard; and for screen readers, a name and a description on every
// control in the accessibility tree.
#include "mainwindowfixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

using namespace Qt::StringLiterals;

class tst_KeyboardAccess : public QObject
{
    Q_OBJECT
private slots:
    void focusOrder();
    void tabsAndButtonsByKeyboard();
    void everyControlHasANameAndDescription();
};

void tst_KeyboardAccess::focusOrder()
{
    MainWindowFixture f;
    f.storePath(f.listPath());
    frmMain &window = f.start();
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
        f.find<QWidget>(expected.first().toLatin1().constData())->setFocus();
        QStringList seen{QApplication::focusWidget()->objectName()};
        for (qsizetype i = 1; i < expected.size(); ++i) {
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
    QCOMPARE(window.buzzwordList().entries(), QStringList{u"Circle back"_s});
    QCOMPARE(f.fileBytes(), QByteArray("Circle back\r\n"));

    // The check box and the print button from the keyboard.
    tabs->setCurrentIndex(0);
    auto *preview = f.find<QCheckBox>("chkPreview");
    preview->setFocus();
    QTest::keyClick(preview, Qt::Key_Space);
    QVERIFY(preview->isChecked());
    auto *print = f.find<QPushButton>("btnPrint");
    print->setFocus();
    QTest::keyClick(print, Qt::Key_Space);
    QCOMPARE(f.dialogs.messages.size(), 2); // too few buzzwords: the two warnings
}

void tst_KeyboardAccess::everyControlHasANameAndDescription()
{
    MainWindowFixture f;
    f.storePath(f.listPath());
    frmMain &window = f.start();

    QStringList missing;
    int controls = 0;
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        if (node->state().invisible)
            return;
        const QString objectName = node->object() ? node->object()->objectName() : QString();
        const QAccessible::Role role = node->role();
        const bool isControl = role == QAccessible::EditableText || role == QAccessible::PushButton
                               || role == QAccessible::CheckBox || role == QAccessible::List
                               || role == QAccessible::PageTab || role == QAccessible::Graphic
                               || role == QAccessible::SpinBox
                               || (node->object() && node->object()->inherits("UpDown"));
        if (isControl) {
            ++controls;
            if (node->text(QAccessible::Name).trimmed().isEmpty())
                missing.append(u"%1 (role %2) has no name"_s.arg(objectName).arg(int(role)));
            if (role != QAccessible::PageTab && node->text(QAccessible::Description).trimmed().isEmpty())
                missing.append(u"%1 has no description"_s.arg(objectName));
        }
        for (int i = 0; i < node->childCount(); ++i) {
            if (QAccessibleInterface *child = node->child(i))
                walk(child);
        }
    };
    for (int tab = 0; tab < 3; ++tab) {
        f.find<QTabWidget>("SSTab1")->setCurrentIndex(tab);
        walk(QAccessible::queryAccessibleInterface(&window));
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
    QVERIFY2(controls >= 20, qPrintable(u"only %1 controls found"_s.arg(controls)));

    // Fields are named by their labels.
    const auto nameOf = [&](const char *objectName) {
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

QTEST_MAIN(tst_KeyboardAccess)
#include "tst_keyboardaccess.moc"
