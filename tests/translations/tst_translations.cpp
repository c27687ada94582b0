// The program as a user whose locale names German or French sees it, and as
// an English one does: the language comes from the locale's variables, set
// by the test's environment before the application object exists (ctest runs
// this test once a language); QUIBBLETON_TEST_LANGUAGE says which language
// the run expects. Captions, a real message box's buttons (Qt's own
// translation), the file chooser, --help and a refusal of the real program,
// every control of the main window whole in its place under Fusion, and the
// Alt keys of the host's window of a game each leading to one control.
#include "forms/dialogs.h"
#include "forms/frmmain.h"
#include "support/mainwindowfixture.h"
#include "forms/loopbackgame.h"
#include "forms/programstyle.h"
#include "translations/programtranslations.h"

#include <QCheckBox>
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// What a user of each language reads; English is the texts as written.
struct Wording
{
    QString language; // as ProgramTranslations names it; empty for English
    QString windowTitle;
    QStringList tabs;
    QString printButton;
    QString previewBox;
    QString headerLabel;
    QStringList listButtons; // btnAdd, btnDelete, btnAll
    QString aboutHeading;
    QString confirmTitle;   // the box of btnAll
    QString yes, no;        // its buttons, in Qt's own translation
    QString chooserTitle;   // the chooser of btnPath
    QString chooserCancel;  // its Cancel button, in Qt's own translation
    QString helpFirstLine;
    QString refusal;        // standard error of `quibbleton --bogus`
    QStringList counted;    // a count of 1 and of 2 phrases, as the window and the command line say it
};

// Any language but German and French: the texts as written, Qt's as well.
Wording expectedWording(const QString &language)
{
    if (language == u"de"_s)
        return {u"de"_s, u"Quibbleton"_s, {u"Karten"_s, u"Buzzwords"_s, u"Über"_s}, u"Papierkram erzeugen"_s,
                u"Vorschau"_s, u"Kopfzeile"_s, {u"Einpflegen"_s, u"Freisetzen"_s, u"Neu aufstellen"_s},
                u"Designt von:"_s, u"Neu aufstellen"_s, u"&Ja"_s, u"&Nein"_s,
                u"Speicherort der Buzzword-Datei"_s, u"Abbrechen"_s,
                u"Aufruf: quibbleton [OPTION]... [LISTENDATEI]"_s,
                u"quibbleton: unbekannte Option „--bogus“\n„quibbleton --help“ gibt weitere Informationen.\n"_s,
                {u"1 verschiedene Phrase;"_s, u"2 verschiedene Phrasen;"_s}};
    if (language == u"fr"_s)
        return {u"fr"_s, u"Quibbleton"_s, {u"Cartes"_s, u"Buzzwords"_s, u"À propos"_s}, u"Produire la paperasse"_s,
                u"Aperçu"_s, u"En-tête"_s, {u"Capitaliser"_s, u"Dégraisser"_s, u"Restructurer"_s},
                u"Conçu par\u00a0:"_s, u"Restructurer"_s, u"&Oui"_s, u"&Non"_s,
                u"Emplacement du fichier de buzzwords"_s, u"Annuler"_s,
                u"Usage\u00a0: quibbleton [OPTION]... [FICHIER-LISTE]"_s,
                u"quibbleton\u00a0: option non reconnue «\u00a0--bogus\u00a0»\n"
                u"Saisissez «\u00a0quibbleton --help\u00a0» pour plus d'informations.\n"_s,
                {u"1 expression différente\u00a0;"_s, u"2 expressions différentes\u00a0;"_s}};
    return {{}, u"Quibbleton"_s, {u"Cards"_s, u"Buzzwords"_s, u"About"_s}, u"Generate Hardcopy"_s, u"Preview"_s,
            u"Header"_s, {u"Leverage"_s, u"Downsize"_s, u"Re-engineer"_s}, u"Architected by:"_s,
            u"Re-engineer"_s, u"&Yes"_s, u"&No"_s, u"Buzzword file location"_s, u"Cancel"_s,
            u"Usage: quibbleton [OPTION]... [LIST-FILE]"_s,
            u"quibbleton: unrecognized option '--bogus'\nTry 'quibbleton --help' for more information.\n"_s,
            {u"1 different phrase;"_s, u"2 different phrases;"_s}};
}

// Runs `answer` on the next modal window of type Dialog once it shows, as a
// user would meet it.
template<typename Dialog>
void answerNextModal(QTimer &look, const std::function<void(Dialog *)> &answer)
{
    QObject::connect(&look, &QTimer::timeout, &look, [&look, answer] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        look.stop();
        answer(dialog);
    });
    look.start(20);
}

QString describe(const QWidget *widget)
{
    const QRect r = widget->geometry();
    return u"%1 \"%2\" at %3,%4 %5x%6"_s.arg(widget->objectName(), widget->property("text").toString())
        .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The room a control's text needs: a label's and a check box's size hint; a
// push button's caption within its frame (Fusion's size hint adds a minimum
// width the program's narrow buttons never had, in English either).
QSize neededSize(const QWidget *control)
{
    if (const auto *button = qobject_cast<const QPushButton *>(control)) {
        const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        return {button->fontMetrics().horizontalAdvance(button->text()) + 2 * frame, button->fontMetrics().height()};
    }
    if (qobject_cast<const QLabel *>(control) || qobject_cast<const QCheckBox *>(control))
        return control->sizeHint();
    return {1, 1};
}

} // namespace

class tst_Translations : public QObject
{
    Q_OBJECT
public:
    explicit tst_Translations(const ProgramTranslations &translations)
        : m_translations(translations), m_expected(expectedWording(qEnvironmentVariable("QUIBBLETON_TEST_LANGUAGE")))
    {
    }

private slots:
    void theLocaleChoosesTheLanguage();
    void windowCaptions();
    void realMessageBoxButtons();
    void fileChooserTitle();
    void helpAndRefusalOfTheProgram();
    void countsInTheirPluralForms();
    void plainCLocaleLeavesLanguageUnread_data();
    void plainCLocaleLeavesLanguageUnread();
    void everyControlFitsItsPlace();
    void hostWindowAltKeysAreDistinct();

private:
    // The real window on a list of 30, with Qt's own boxes and choosers,
    // showing the tab of the list's buttons ("Re-engineer", the location).
    static void showListTab(MainWindowFixture &f, QtDialogs &dialogs, std::unique_ptr<frmMain> &window);

    const ProgramTranslations &m_translations;
    const Wording m_expected;
};

void tst_Translations::theLocaleChoosesTheLanguage()
{
    QCOMPARE(m_translations.language(), m_expected.language);
}

void tst_Translations::windowCaptions()
{
    MainWindowFixture f;
    frmMain &window = f.startWithList(MainWindowFixture::numberedList(30));
    QCOMPARE(window.windowTitle(), m_expected.windowTitle);
    auto *tabs = f.find<QTabWidget>("SSTab1");
    QStringList captions;
    for (int tab = 0; tab < tabs->count(); ++tab)
        captions.append(tabs->tabText(tab));
    QCOMPARE(captions, m_expected.tabs);
    // The pages keep their names in every language.
    QCOMPARE(tabs->widget(2)->objectName(), u"tabAbout"_s);
    QCOMPARE(f.find<QPushButton>("btnPrint")->text(), m_expected.printButton);
    QCOMPARE(f.find<QCheckBox>("chkPreview")->text(), m_expected.previewBox);
    QCOMPARE(f.find<QLabel>("Label7")->text(), m_expected.headerLabel);
    QCOMPARE((QStringList{f.find<QPushButton>("btnAdd")->text(), f.find<QPushButton>("btnDelete")->text(),
                          f.find<QPushButton>("btnAll")->text()}),
             m_expected.listButtons);
    QCOMPARE(f.find<QLabel>("Label2")->text(), m_expected.aboutHeading);
}

void tst_Translations::showListTab(MainWindowFixture &f, QtDialogs &dialogs, std::unique_ptr<frmMain> &window)
{
    f.storePath(f.listPath());
    f.writeList(MainWindowFixture::numberedList(30));
    window = std::make_unique<frmMain>(dialogs);
    window->form_load();
    window->show();
    dialogs.setParent(window.get());
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->findChild<QTabWidget *>(u"SSTab1"_s)->setCurrentIndex(1);
}

void tst_Translations::realMessageBoxButtons()
{
    MainWindowFixture f;
    QtDialogs dialogs;
    std::unique_ptr<frmMain> shown;
    showListTab(f, dialogs, shown);
    if (QTest::currentTestFailed())
        return;
    frmMain &window = *shown;

    QString title, yes, no;
    QTimer look;
    answerNextModal<QMessageBox>(look, [&](QMessageBox *box) {
        title = box->windowTitle();
        yes = box->button(QMessageBox::Yes)->text();
        no = box->button(QMessageBox::No)->text();
        QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
    });
    QTest::mouseClick(window.findChild<QPushButton *>(u"btnAll"_s), Qt::LeftButton);
    QTRY_VERIFY(!QApplication::activeModalWidget()); // answered
    QCOMPARE(title, m_expected.confirmTitle);
    QCOMPARE(yes, m_expected.yes);
    QCOMPARE(no, m_expected.no);
    QCOMPARE(f.fileBytes(), MainWindowFixture::numberedList(30)); // "No" kept the list
}

void tst_Translations::fileChooserTitle()
{
    MainWindowFixture f;
    QtDialogs dialogs;
    std::unique_ptr<frmMain> shown;
    showListTab(f, dialogs, shown);
    if (QTest::currentTestFailed())
        return;
    frmMain &window = *shown;

    QString title, cancel;
    QTimer look;
    answerNextModal<QFileDialog>(look, [&](QFileDialog *chooser) {
        title = chooser->windowTitle();
        QPushButton *cancelButton = chooser->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel);
        cancel = cancelButton->text();
        QTest::mouseClick(cancelButton, Qt::LeftButton);
    });
    auto *path = window.findChild<QLineEdit *>(u"txtPath"_s);
    const QString before = path->text();
    QTest::mouseClick(window.findChild<QPushButton *>(u"btnPath"_s), Qt::LeftButton);
    QTRY_VERIFY(!QApplication::activeModalWidget()); // answered
    QCOMPARE(title, m_expected.chooserTitle);
    QCOMPARE(cancel, m_expected.chooserCancel);
    QCOMPARE(path->text(), before); // cancelled
}

void tst_Translations::helpAndRefusalOfTheProgram()
{
    // The program reads its language from the same environment as this test.
    const auto run = [](const QStringList &arguments) {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(u"QT_QPA_PLATFORM"_s);
        environment.remove(u"DISPLAY"_s);
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(QUIBBLETON_EXECUTABLE), arguments);
        if (!program.waitForFinished(60000))
            qWarning("the program did not finish");
        return std::tuple{program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
                          QString::fromUtf8(program.readAllStandardError())};
    };
    const auto [helpStatus, help, helpError] = run({u"--help"_s});
    QCOMPARE(helpStatus, 0);
    QCOMPARE(help.section(u'\n', 0, 0), m_expected.helpFirstLine);
    QVERIFY2(helpError.isEmpty(), qPrintable(helpError)); // no notice about the locale either
    const auto [refusalStatus, refusalOut, refusal] = run({u"--bogus"_s});
    QCOMPARE(refusalStatus, 2);
    QVERIFY(refusalOut.isEmpty());
    QCOMPARE(refusal, m_expected.refusal);
}

// "1 phrase", "2 phrases" in every language: the window's box through the
// loaded translations, the command line's refusal from the real program.
void tst_Translations::countsInTheirPluralForms()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    for (int count = 1; count <= 2; ++count) {
        const QString expected = m_expected.counted.at(count - 1);
        const QString box = QCoreApplication::translate(
            "Headcount", "The list has %n different phrases; repeats, empty lines and \"Bite Me\" don't count.", nullptr,
            count);
        QVERIFY2(box.contains(expected), qPrintable(box));

        const QString list = dir.filePath(u"list%1.txt"_s.arg(count));
        QFile file(list);
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
        file.write(count == 1 ? "Synergy\r\n" : "Synergy\r\nLeverage\r\n");
        file.close();
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(u"DISPLAY"_s);
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(QUIBBLETON_EXECUTABLE), {u"--pdf"_s, dir.filePath(u"cards.pdf"_s), u"--list"_s, list});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 1);
        const QString said = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(said.contains(expected), qPrintable(said));
    }
}

void tst_Translations::plainCLocaleLeavesLanguageUnread_data()
{
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcMessages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<bool>("plainC");
    QTest::newRow("LC_ALL=C") << QByteArray("C") << QByteArray("de_DE.UTF-8") << QByteArray("fr_FR.UTF-8") << true;
    QTest::newRow("LC_ALL=POSIX") << QByteArray("POSIX") << QByteArray() << QByteArray() << true;
    QTest::newRow("LC_MESSAGES=C") << QByteArray() << QByteArray("C") << QByteArray("de_DE.UTF-8") << true;
    QTest::newRow("LANG=C") << QByteArray() << QByteArray() << QByteArray("C") << true;
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << true;
    QTest::newRow("LC_ALL=C.UTF-8") << QByteArray("C.UTF-8") << QByteArray() << QByteArray() << false;
    QTest::newRow("LC_ALL wins over LANG=C") << QByteArray("de_DE.UTF-8") << QByteArray() << QByteArray("C") << false;
    QTest::newRow("LC_MESSAGES wins over LANG=C") << QByteArray() << QByteArray("fr_FR.UTF-8") << QByteArray("C") << false;
    QTest::newRow("c in lower case") << QByteArray("c") << QByteArray() << QByteArray() << false;
}

void tst_Translations::plainCLocaleLeavesLanguageUnread()
{
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcMessages);
    QFETCH(QByteArray, lang);
    QFETCH(bool, plainC);
    QCOMPARE(ProgramTranslations::messagesInPlainC(lcAll, lcMessages, lang), plainC);
}

void tst_Translations::everyControlFitsItsPlace()
{
    useProgramStyle();
    QCOMPARE(QApplication::style()->name(), u"fusion"_s);
    MainWindowFixture f;
    frmMain &window = f.startWithList(MainWindowFixture::numberedList(30));
    auto *tabs = f.find<QTabWidget>("SSTab1");
    QStringList faults;
    // The tab strip shows every caption whole, without scroll buttons.
    if (tabs->tabBar()->sizeHint().width() > tabs->width())
        faults.append(u"the tab strip needs %1 pixels of %2"_s.arg(tabs->tabBar()->sizeHint().width()).arg(tabs->width()));
    QList<QWidget *> controls = window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        controls += tabs->widget(tab)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    }
    int measured = 0;
    for (QWidget *control : std::as_const(controls)) {
        const QSize needed = neededSize(control);
        if (needed == QSize(1, 1))
            continue;
        ++measured;
        if (control->width() < needed.width() || control->height() < needed.height())
            faults.append(describe(control) + u" needs %1x%2"_s.arg(needed.width()).arg(needed.height()));
    }
    QVERIFY(measured >= 20);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// Two controls with one Alt key make the key only move the focus between
// them, and a key meant for a field may land on "New round" instead.
void tst_Translations::hostWindowAltKeysAreDistinct()
{
    const std::unique_ptr<PlayTogetherWindow> window(openLoopbackGame());
    QMap<QChar, QString> keys;
    QStringList faults;
    QStringList captions;
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
        captions.append(button->text());
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->buddy())
            captions.append(label->text());
    }
    for (const QString &caption : std::as_const(captions)) {
        const qsizetype at = QString(caption).replace(u"&&"_s, u"__"_s).indexOf(u'&');
        if (at < 0 || at + 1 >= caption.size())
            continue;
        const QChar key = caption.at(at + 1).toLower();
        if (keys.contains(key))
            faults.append(u"Alt+%1: \"%2\" and \"%3\""_s.arg(key, keys.value(key), caption));
        keys.insert(key, caption);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    QVERIFY(keys.size() >= 8);
}

int main(int argc, char *argv[])
{
    // As the program does: the language is read before the application object exists.
    ProgramTranslations translations;
    QApplication app(argc, argv);
    translations.install();
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    tst_Translations test(translations);
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
