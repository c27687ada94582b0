// Saving sheets as a PDF file from the main window: the menu of "Generate
// Hardcopy" by mouse and keyboard, Ctrl+Shift+S, the save chooser answered by
// script, one page a copy read back, the headcount refusal, failures, and
// the refusal to replace anything but a PDF file. A long save is a run of
// sheets as printing is: the window answers meanwhile, Cancel leaves an
// earlier file as it was, and a full disk is one box with the reason.
#include "forms/cardview.h"
#include "forms/playwindow.h"
#include "forms/printprogress.h"
#include "support/mainwindowfixture.h"
#include "messageboxclicker.h"
#include "run/sheetrun.h"
#include "support/pdfwords.h"
#include "support/sheetcheck.h"
#include "output/sheetpaper.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QThread>

#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Single words: each square reads back as one word.
QByteArray wordList(int count)
{
    QByteArray bytes;
    for (int i = 1; i <= count; ++i)
        bytes += "Phrase" + QByteArray::number(i) + "\r\n";
    return bytes;
}

void startWith(MainWindowFixture &f, int entries, int copies)
{
    f.startWithList(wordList(entries));
    for (int i = 1; i < copies; ++i)
        QTest::keyClick(f.find<QWidget>("udNumCopies"), Qt::Key_Up);
    QCOMPARE(f.find<QLineEdit>("txtNumCopies")->text(), QString::number(copies));
}

QMenu *openMenu()
{
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

const QByteArray EarlierPdf = "%PDF-1.4\n% an earlier file\n";

// A save that takes a few seconds, as 25 sheets do on a slow machine: each
// sheet is drawn in the turn that announces it, and this holds that turn up.
void slowEverySheetOf(frmMain &window, std::chrono::milliseconds perSheet)
{
    auto *run = window.findChild<SheetRun *>();
    QVERIFY2(run, "no run of sheets started");
    QObject::connect(run, &SheetRun::sheetStarted, run, [perSheet] { QThread::msleep(perSheet.count()); });
}

// The progress dialog once it shows during a run.
PrintProgress *shownProgress(frmMain &window)
{
    PrintProgress *progress = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        progress = window.findChild<PrintProgress *>(u"dlgPrintProgress"_s);
        return progress && progress->isVisible();
    }, 10000);
    return shown ? progress : nullptr;
}

// The sheet number the progress dialog shows, "Saving sheet N of 25"; 0 when none.
int shownSheet(const PrintProgress &progress)
{
    const QString label = progress.labelText();
    if (!label.startsWith(u"Saving sheet "_s) || !label.endsWith(u" of 25"_s))
        return 0;
    return label.section(u' ', 2, 2).toInt();
}

// Real message boxes; only the save chooser is answered, with `chosen`.
class RealBoxes : public QtDialogs
{
public:
    void chooseSaveFile(const FileRequest &, Chosen answered) override { answered(chosen); }
    QString chosen;
};

// The window over `boxes`, its list 30 phrases, shown on screen.
bool showOverRealBoxes(MainWindowFixture &f, RealBoxes &boxes)
{
    f.storePath(f.listPath());
    f.writeList(wordList(30));
    f.window = std::make_unique<frmMain>(boxes);
    f.window->form_load();
    f.window->show();
    if (!QTest::qWaitForWindowExposed(f.window.get()))
        return false;
    boxes.setParent(f.window.get());
    return true;
}

} // namespace

class tst_SavePdf : public QObject
{
    Q_OBJECT
private slots:
    void menuOfGenerateHardcopy_data();
    void menuOfGenerateHardcopy();
    void savesOnePageACopy();
    void listReadAgainMidSaveChangesNoSheet();
    void previewFromTheMenu();
    void shortListIsRefused();
    void cancelWritesNothing();
    void unwritableFileShowsTheError();
    void onlyAPdfIsReplaced_data();
    void onlyAPdfIsReplaced();
    void refusalAnsweredInTheRealBox();
    void cancelLeavesTheEarlierFile();
    void windowAnswersDuringALongSave();
    void fullDiskIsOneBoxWithTheReason();
};

void tst_SavePdf::menuOfGenerateHardcopy_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("right click") << u"click"_s;
    QTest::newRow("Menu key") << u"menu"_s;
    QTest::newRow("Shift+F10") << u"shiftF10"_s;
}

void tst_SavePdf::menuOfGenerateHardcopy()
{
    QFETCH(QString, way);
    MainWindowFixture f;
    startWith(f, 24, 1);
    auto *button = f.find<QPushButton>("btnPrint");
    button->setFocus();
    QVERIFY(button->hasFocus());
    // Through the window, as the platform delivers them.
    QWindow *window = f.window->windowHandle();
    if (way == u"click"_s)
        QTest::mouseClick(window, Qt::RightButton, {}, button->mapTo(f.window.get(), QPoint(20, 20)));
    else if (way == u"menu"_s)
        QTest::keyClick(window, Qt::Key_Menu);
    else
        QTest::keyClick(window, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(openMenu());
    QMenu *menu = openMenu();
    QStringList captions;
    for (const QAction *action : menu->actions())
        captions.append(action->text());
    QCOMPARE(captions, (QStringList{u"Print"_s, u"Preview"_s, u"Save as PDF…"_s, u"Play on screen"_s, u"Play together…"_s}));
    QCOMPARE(menu->actions().at(2)->shortcut(), QKeySequence(u"Ctrl+Shift+S"_s));
    QCOMPARE(menu->actions().at(3)->shortcut(), QKeySequence(u"Ctrl+Shift+B"_s));
    menu->close();
    QCOMPARE(f.dialogs.messages.size(), 0);
}

void tst_SavePdf::savesOnePageACopy()
{
    MainWindowFixture f;
    startWith(f, 30, 3);
    auto *header = f.find<QLineEdit>("txtHeader");
    header->selectAll();
    QTest::keyClicks(header, u"Retro"_s);
    QTest::keyClicks(f.find<QLineEdit>("txtFooter"), u"Sprint42"_s);
    const QString saved = f.dir.filePath(u"out/Monday.pdf"_s);
    QVERIFY(QDir().mkpath(f.dir.filePath(u"out"_s)));
    f.dialogs.saveFiles = {saved, f.dir.filePath(u"again.pdf"_s)};

    QTest::keyClick(f.window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(f.waitForRunEnd());
    QCOMPARE(f.dialogs.saveRequests.size(), 1);
    const FileRequest &asked = f.dialogs.saveRequests.first();
    QCOMPARE(asked.title, u"Save as PDF"_s);
    // Which folder (Documents, else home) is the chooser tests' concern; here: one that exists.
    QCOMPARE(QFileInfo(asked.presetPath).fileName(), u"Quibbleton cards.pdf"_s);
    QVERIFY2(QFileInfo(QFileInfo(asked.presetPath).absolutePath()).isDir(), qPrintable(asked.presetPath));
    QCOMPARE(asked.filters, QStringList{u"PDF Files (*.pdf)"_s});
    QCOMPARE(asked.defaultSuffix, u"pdf"_s); // a name typed without it still makes a PDF file
    QCOMPARE(f.dialogs.messages.size(), 0);
    QCOMPARE(f.window->cursor().shape(), Qt::ArrowCursor);

    QString error;
    const QList<PdfPage> pages = readPdfWords(saved, &error);
    QVERIFY2(pages.size() == 3, qPrintable(u"%1 pages %2"_s.arg(pages.size()).arg(error)));
    const QSizeF paper = paperForSheets().size(QPageSize::Point);
    QList<QList<QStringList>> sheets;
    for (const PdfPage &page : pages) {
        QVERIFY(std::abs(page.size.width() - paper.width()) < 1 && std::abs(page.size.height() - paper.height()) < 1);
        const SheetCheck check = checkSheet(page, QRectF(QPointF(0, 0), page.size), u"Retro"_s, u"Sprint42"_s);
        QVERIFY2(check.failure.isEmpty(), qPrintable(check.failure));
        for (const QStringList &card : check.cards)
            QCOMPARE(card.size(), 24);
        QVERIFY2(!sheets.contains(check.cards), "a page repeats an earlier one");
        sheets.append(check.cards);
    }

    // The menu's entry does the same, starting in the folder used last.
    f.window->findChild<QAction *>(u"actSavePdf"_s)->trigger();
    QVERIFY(f.waitForRunEnd());
    QCOMPARE(f.dialogs.saveRequests.size(), 2);
    QCOMPARE(f.dialogs.saveRequests.last().presetPath, f.dir.filePath(u"out/Quibbleton cards.pdf"_s));
    QCOMPARE(readPdfWords(f.dir.filePath(u"again.pdf"_s)).size(), 3);
}

// The list read again from its file part-way through a save (another copy
// of the program saved it) changes no sheet: every card of every page holds
// the phrases the list had when the save was asked for.
void tst_SavePdf::listReadAgainMidSaveChangesNoSheet()
{
    MainWindowFixture f;
    startWith(f, 30, 3);
    f.find<QLineEdit>("txtHeader")->setText(u"Retro"_s);
    f.find<QLineEdit>("txtFooter")->setText(u"Sprint42"_s);
    const QStringList asked = f.listSession().list().entries();
    QStringList readAgain;
    for (int i = 1; i <= 30; ++i)
        readAgain.append(u"Other%1"_s.arg(i, 2, 10, QLatin1Char('0')));
    const QString saved = f.dir.filePath(u"asked.pdf"_s);
    f.dialogs.saveFiles = {saved};
    f.window->SaveSheetsAsPdf();
    auto *run = f.window->findChild<SheetRun *>();
    QVERIFY2(run, "no run of sheets started");
    // After the first sheet, before the second is drawn.
    connect(run, &SheetRun::sheetEnded, this, [&] { f.listSession().list().ReplaceAll(readAgain); },
            Qt::SingleShotConnection);
    QVERIFY(f.waitForRunEnd());
    QCOMPARE(f.listSession().list().entries(), readAgain);
    QCOMPARE(f.dialogs.messages.size(), 0);

    QString error;
    const QList<PdfPage> pages = readPdfWords(saved, &error);
    QVERIFY2(pages.size() == 3, qPrintable(u"%1 pages %2"_s.arg(pages.size()).arg(error)));
    for (const PdfPage &page : pages) {
        const SheetCheck check = checkSheet(page, QRectF(QPointF(0, 0), page.size), u"Retro"_s, u"Sprint42"_s);
        QVERIFY2(check.failure.isEmpty(), qPrintable(check.failure));
        for (const QStringList &card : check.cards) {
            QCOMPARE(card.size(), 24);
            for (const QString &word : card)
                QVERIFY2(asked.contains(word), qPrintable(word));
        }
    }
}

void tst_SavePdf::previewFromTheMenu()
{
    MainWindowFixture f;
    startWith(f, 24, 2);
    QVERIFY(!f.find<QCheckBox>("chkPreview")->isChecked());
    f.window->findChild<QAction *>(u"actPreview"_s)->trigger();
    QVERIFY(f.window->preview());
    QVERIFY(f.window->preview()->isVisible());
    QCOMPARE(f.dialogs.messages.size(), 0);
}

void tst_SavePdf::shortListIsRefused()
{
    MainWindowFixture f;
    startWith(f, 23, 1);
    QTest::keyClick(f.window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.dialogs.saveRequests.size(), 0);
    QCOMPARE(f.dialogs.messages.size(), 2);
    for (const MessageRequest &box : f.dialogs.messages) {
        QCOMPARE(box.title, u"Insufficient Buzzword Headcount"_s);
        QCOMPARE(box.icon, MessageRequest::Icon::Exclamation);
    }
    QCOMPARE(f.dialogs.messages.first().text, u"This duh-sn't work very well\nwith less than 24 buzzwords..."_s);
    QCOMPARE(f.dialogs.messages.last().detail,
             u"The list has 23 different phrases; repeats, empty lines and \"Bite Me\" don't count."_s);
}

void tst_SavePdf::cancelWritesNothing()
{
    MainWindowFixture f;
    startWith(f, 24, 1);
    const QStringList before = QDir(f.dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    f.window->findChild<QAction *>(u"actSavePdf"_s)->trigger();
    QCOMPARE(f.dialogs.saveRequests.size(), 1);
    QCOMPARE(f.dialogs.messages.size(), 0);
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), before);
}

void tst_SavePdf::unwritableFileShowsTheError()
{
    MainWindowFixture f;
    startWith(f, 24, 2);
    const QString file = f.dir.filePath(u"gone/cards.pdf"_s);
    f.dialogs.saveFiles = {file};
    f.window->findChild<QAction *>(u"actSavePdf"_s)->trigger();
    QVERIFY(f.waitForRunEnd());
    QCOMPARE(f.dialogs.messages.size(), 1);
    const MessageRequest &box = f.dialogs.messages.first();
    QCOMPARE(box.title, u"Quibbleton"_s);
    QCOMPARE(box.text, u"Error"_s);
    QCOMPARE(box.icon, MessageRequest::Icon::Critical);
    QVERIFY2(box.detail.contains(file), qPrintable(box.detail));
    QVERIFY(!QFileInfo::exists(f.dir.filePath(u"gone"_s)));
    QCOMPARE(f.window->cursor().shape(), Qt::ArrowCursor);
}

void tst_SavePdf::onlyAPdfIsReplaced_data()
{
    QTest::addColumn<QString>("name");   // what is chosen in the save chooser
    QTest::addColumn<QString>("reason"); // empty: saved
    QTest::newRow("the list itself") << u"Buzzwords.txt"_s << u"is the buzzword list"_s;
    QTest::newRow("the list through a link") << u"link.pdf"_s << u"is the buzzword list"_s;
    QTest::newRow("another text file") << u"notes.txt"_s << u"already exists and is not a PDF file"_s;
    QTest::newRow("a named pipe") << u"pipe.pdf"_s << u"is not a regular file"_s;
    QTest::newRow("an earlier PDF file") << u"earlier.pdf"_s << QString();
}

// Qt's chooser asks before a file is replaced; after a Yes only a PDF file
// may be, never the list in use or another file.
void tst_SavePdf::onlyAPdfIsReplaced()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    MainWindowFixture f;
    startWith(f, 30, 1);
    QVERIFY(QFile::link(f.listPath(), f.dir.filePath(u"link.pdf"_s)));
    QVERIFY(writeBytes(f.dir.filePath(u"notes.txt"_s), "shopping\r\n"));
    QVERIFY(::mkfifo(QFile::encodeName(f.dir.filePath(u"pipe.pdf"_s)).constData(), 0600) == 0);
    f.dialogs.saveFiles = {f.dir.filePath(u"earlier.pdf"_s)};
    f.window->SaveSheetsAsPdf();
    QVERIFY(f.waitForRunEnd());
    const QByteArray earlier = f.fileBytes(f.dir.filePath(u"earlier.pdf"_s));
    QVERIFY(earlier.startsWith("%PDF-"));
    const QByteArray list = f.fileBytes();
    const QByteArray notes = f.fileBytes(f.dir.filePath(u"notes.txt"_s));

    const QString chosen = f.dir.filePath(name);
    f.dialogs.saveFiles = {chosen};
    f.window->SaveSheetsAsPdf();
    QVERIFY(f.waitForRunEnd());
    if (reason.isEmpty()) {
        QCOMPARE(f.dialogs.messages.size(), 0);
        QCOMPARE(readPdfWords(chosen).size(), 1);
        QVERIFY(f.fileBytes(chosen) != earlier);
        return;
    }
    QCOMPARE(f.dialogs.messages.size(), 1);
    const MessageRequest &box = f.dialogs.messages.first();
    QCOMPARE(box.title, u"Save as PDF"_s);
    QCOMPARE(box.icon, MessageRequest::Icon::Exclamation);
    QVERIFY2(box.text.contains(chosen) && box.text.contains(reason), qPrintable(box.text));
    QCOMPARE(f.fileBytes(), list);
    QCOMPARE(f.fileBytes(f.dir.filePath(u"notes.txt"_s)), notes);
    QCOMPARE(f.fileBytes(f.dir.filePath(u"earlier.pdf"_s)), earlier);
    QVERIFY(QFileInfo(f.dir.filePath(u"link.pdf"_s)).isSymLink());
    QVERIFY(!QFileInfo(f.dir.filePath(u"pipe.pdf"_s)).isFile());
    QCOMPARE(shownEntryCount(*f.window), 30);
}

// The same refusal in a real message box, closed with a click on OK.
void tst_SavePdf::refusalAnsweredInTheRealBox()
{
    MainWindowFixture f;
    RealBoxes boxes;
    QVERIFY(showOverRealBoxes(f, boxes));
    boxes.chosen = f.listPath();
    const QByteArray list = f.fileBytes();

    MessageBoxClicker clicker(QMessageBox::Ok);
    QTest::keyClick(f.window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(clicker.clicked);
    QCOMPARE(clicker.title, u"Save as PDF"_s);
    QVERIFY2(clicker.text.contains(u"is the buzzword list"_s), qPrintable(clicker.text));
    QCOMPARE(f.fileBytes(), list);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    f.window.reset(); // before the boxes it uses
}

// Cancel part-way through 25 sheets: "Cancelling…", then the earlier file
// at that name is as it was, nothing is left beside it, and no box shows.
void tst_SavePdf::cancelLeavesTheEarlierFile()
{
    MainWindowFixture f;
    startWith(f, 30, 25);
    const QString file = f.dir.filePath(u"earlier.pdf"_s);
    QVERIFY(writeBytes(file, EarlierPdf));
    const QStringList before = QDir(f.dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
    f.dialogs.saveFiles = {file};
    f.window->SaveSheetsAsPdf();
    slowEverySheetOf(*f.window, std::chrono::milliseconds(150));
    int lastStarted = 0;
    connect(f.window->findChild<SheetRun *>(), &SheetRun::sheetStarted, this, [&](int sheet) { lastStarted = sheet; });

    PrintProgress *progress = shownProgress(*f.window);
    QVERIFY2(progress, "no progress dialog during a long save");
    QTRY_VERIFY(shownSheet(*progress) >= 2);
    auto *cancel = progress->findChild<QPushButton *>(u"btnCancelPrint"_s);
    QTest::mouseClick(cancel, Qt::LeftButton);
    QCOMPARE(progress->labelText(), u"Cancelling…"_s);
    QVERIFY(f.waitForRunEnd());

    QVERIFY2(lastStarted < 25, "the run went on to the last sheet");
    QCOMPARE(f.fileBytes(file), EarlierPdf);
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), before);
    QCOMPARE(f.dialogs.messages.size(), 0);
    QCOMPARE(f.window->cursor().shape(), Qt::ArrowCursor);
    auto *header = f.find<QLineEdit>("txtHeader");
    header->setFocus();
    QTest::keyClicks(header, u"!"_s);
    QCOMPARE(header->text(), u"Quibbleton!"_s);
}

// While 25 sheets are drawn the window's thread goes on taking events: the
// progress shows and counts up, and the card played on screen takes clicks.
void tst_SavePdf::windowAnswersDuringALongSave()
{
    MainWindowFixture f;
    startWith(f, 30, 25);
    f.window->mnuPlay_Click();
    auto *play = f.window->findChild<PlayWindow *>(u"frmBingo"_s);
    QVERIFY(play);
    QVERIFY(QTest::qWaitForWindowExposed(play));
    const QString file = f.dir.filePath(u"long.pdf"_s);
    f.dialogs.saveFiles = {file};
    f.window->SaveSheetsAsPdf();
    slowEverySheetOf(*f.window, std::chrono::milliseconds(100));

    PrintProgress *progress = shownProgress(*f.window);
    QVERIFY2(progress, "no progress dialog during a long save");
    QTRY_VERIFY(shownSheet(*progress) >= 2);
    const int seen = shownSheet(*progress);
    QTRY_VERIFY(shownSheet(*progress) > seen);
    CardView *card = play->card();
    QVERIFY(!card->isMarked(1));
    QTest::mouseClick(card, Qt::LeftButton, {}, card->squareRect(1).center());
    QVERIFY(card->isMarked(1));
    QVERIFY2(f.window->printing(), "the save ended before the test was done with it");
    QVERIFY(!QFileInfo::exists(file)); // not before it is whole

    QVERIFY(f.waitForRunEnd());
    QCOMPARE(f.dialogs.messages.size(), 0);
    QCOMPARE(readPdfWords(file).size(), 25);
}

// The disk fills up part-way through the file (this process may write only
// 64 KiB a file): one "Error" box in a real message box, answered by a click,
// with the system's reason and the file's name; the earlier file stays.
void tst_SavePdf::fullDiskIsOneBoxWithTheReason()
{
    MainWindowFixture f;
    RealBoxes boxes;
    QVERIFY(showOverRealBoxes(f, boxes));
    for (int i = 1; i < 25; ++i)
        QTest::keyClick(f.find<QWidget>("udNumCopies"), Qt::Key_Up);
    QDir folder(f.dir.filePath(u"full"_s));
    QVERIFY(folder.mkpath(u"."_s));
    boxes.chosen = folder.filePath(u"cards.pdf"_s);
    QVERIFY(writeBytes(boxes.chosen, EarlierPdf));

    rlimit before{};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &before) == 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead
    const auto restore = qScopeGuard([&] {
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);
    });
    const rlimit limit{64 * 1024, before.rlim_max};
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &limit) == 0);

    MessageBoxClicker clicker(QMessageBox::Ok);
    QTest::keyClick(f.window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(f.waitForRunEnd());
    QTRY_VERIFY(clicker.clicked);
    QCOMPARE(clicker.title, u"Quibbleton"_s);
    QCOMPARE(clicker.text, u"Error"_s);
    QVERIFY2(clicker.detail.contains(boxes.chosen), qPrintable(clicker.detail));
    QVERIFY2(clicker.detail.contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(clicker.detail));
    QTest::qWait(300); // a second box would show now
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(f.fileBytes(boxes.chosen), EarlierPdf);
    QCOMPARE(folder.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList{u"cards.pdf"_s});
    f.window.reset(); // before the boxes it uses
}

QTEST_MAIN(tst_SavePdf)
#include "tst_savepdf.moc"
