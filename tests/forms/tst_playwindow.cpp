// Playing a card on screen: opening it from the main window, marking squares
// with the mouse and the keyboard, BINGO found and lost again, a new card
// after the question, and the card as screen readers walk it.
#include "support/mainwindowfixture.h"

#include "forms/bingobanner.h"
#include "forms/cardview.h"
#include "forms/playplacement.h"
#include "forms/playwindow.h"
#include "surface/screenmetrics.h"

#include <QAccessible>
#include <QAction>
#include <QScreen>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QList<PlayWindow *> playWindows()
{
    QList<PlayWindow *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *play = qobject_cast<PlayWindow *>(widget); play && play->isVisible())
            windows.append(play);
    }
    return windows;
}

QStringList texts(const CardWords &words)
{
    QStringList result;
    for (int p = 1; p <= CardPositions; ++p)
        result.append(words[p]);
    return result;
}

void click(CardView *card, int position)
{
    QTest::mouseClick(card, Qt::LeftButton, {}, card->squareRect(position).center());
}

// Records the regions the card repaints.
class PaintSpy : public QObject
{
public:
    explicit PaintSpy(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
    QRegion painted;
};

// Counts the times a widget starts showing.
class ShowSpy : public QObject
{
public:
    explicit ShowSpy(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++count;
        return false;
    }
    int count = 0;
};

// WCAG 2 relative luminance and contrast ratio.
double luminance(const QColor &colour)
{
    const auto channel = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The darkest pixel of `area`: a square's text, where its strokes are whole.
QColor darkest(const QImage &image, const QRect &area)
{
    QColor found(Qt::white);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (luminance(pixel) < luminance(found))
                found = pixel;
        }
    }
    return found;
}

} // namespace

class tst_PlayWindow : public QObject
{
    Q_OBJECT
private slots:
    void shortListIsRefused();
    void opensFromTheShortcut();
    void opensBesideTheMainWindowNeverTooSmallToRead();
    void marksWithMouseAndKeyboard();
    void bingoShownAndTakenAway();
    void newCardAfterTheQuestion();
    void newCardRefusedWhenTheListShrank();
    void escapeClosesOneOfSeveral();
    void clickRepaintsOnlyItsSquare();
    void markedTextStaysReadable();
    void focusFrameInsideTheBorder();
    void screenReaderWalk();
    void bingoIsAnnounced();

private:
    PlayWindow *open(MainWindowFixture &f, int entries = 30);
};

PlayWindow *tst_PlayWindow::open(MainWindowFixture &f, int entries)
{
    f.writeList(MainWindowFixture::numberedList(entries));
    f.storePath(f.listPath());
    frmMain &window = f.start();
    if (!QTest::qWaitForWindowActive(&window))
        qWarning("the main window is not active");
    QTest::keyClick(&window, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    const QList<PlayWindow *> windows = playWindows();
    if (windows.size() != 1)
        return nullptr;
    if (!QTest::qWaitForWindowExposed(windows.first()))
        qWarning("the card window was not exposed");
    return windows.first();
}

void tst_PlayWindow::shortListIsRefused()
{
    MainWindowFixture f;
    QVERIFY(!open(f, 23));
    QCOMPARE(f.dialogs.messages.size(), 2);
    QCOMPARE(f.dialogs.messages.at(0).title, u"Insufficient Buzzword Headcount"_s);
    QCOMPARE(f.dialogs.messages.at(1).text,
             u"...and let's face it, if you can't\ncome up with more than 24 buzzwords,\nyou probably don't need the card!"_s);
    QVERIFY(playWindows().isEmpty());
}

void tst_PlayWindow::opensFromTheShortcut()
{
    MainWindowFixture f;
    PlayWindow *play = open(f);
    QVERIFY(play);
    QVERIFY(f.dialogs.messages.isEmpty());
    QCOMPARE(play->windowTitle(), u"Quibbleton Bingo"_s);
    auto *action = f.find<QAction>("mnuPlay");
    QVERIFY(action);
    QCOMPARE(action->text(), u"Play on screen"_s);

    // One card from the list: 24 different entries around the centre.
    QStringList words = texts(play->card()->words());
    QCOMPARE(words.takeAt(CentrePosition - 1), QString::fromLatin1(CentreText));
    QCOMPARE(QSet<QString>(words.cbegin(), words.cend()).size(), 24);
    for (const QString &word : std::as_const(words))
        QVERIFY2(f.listSession().list().entries().contains(word), qPrintable(word));

    // Nothing marked but the free centre, and no banner.
    for (int p = 1; p <= CardPositions; ++p)
        QCOMPARE(play->card()->isMarked(p), p == CentrePosition);
    QVERIFY(!play->banner()->isVisible());
    QVERIFY(play->card()->hasFocus());
}

void tst_PlayWindow::opensBesideTheMainWindowNeverTooSmallToRead()
{
    MainWindowFixture f;
    f.writeList(MainWindowFixture::numberedList(30));
    f.storePath(f.listPath());
    frmMain &window = f.start();
    window.move(40, 30); // not in the middle of the screen
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::keyClick(&window, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(playWindows().size(), 1);
    PlayWindow *play = playWindows().first();
    QVERIFY(QTest::qWaitForWindowExposed(play));

    // Placed as decided for this screen: beside the main window where it
    // fits, and never over the whole of it. The offscreen platform adds its
    // frame once the window shows, where X11 places it again: that much slack.
    const QRect room = window.screen()->availableGeometry();
    const QRect frame = play->frameGeometry();
    const int slack = frame.width() - play->width() + frame.height() - play->height();
    const QRect roomAndFrame = room.adjusted(-slack, -slack, slack, slack);
    const auto placedAsDecided = [&](PlayWindow *card, const std::optional<QRect> &last) {
        const QRect at = card->frameGeometry();
        const QPoint decided = PlacePlayWindow(at.size(), window.frameGeometry(), last, room);
        return (at.topLeft() - decided).manhattanLength() <= slack && roomAndFrame.contains(at);
    };
    QVERIFY2(placedAsDecided(play, std::nullopt), qPrintable(u"at %1,%2"_s.arg(frame.x()).arg(frame.y())));
    QVERIFY2(!frame.contains(window.frameGeometry()),
             qPrintable(u"the card at %1,%2 %3x%4 hides the main window"_s.arg(frame.x()).arg(frame.y())
                            .arg(frame.width()).arg(frame.height())));

    // A second card opens elsewhere, where it is seen to open.
    f.find<QAction>("mnuPlay")->trigger();
    QCOMPARE(playWindows().size(), 2);
    PlayWindow *second = playWindows().at(playWindows().at(0) == play ? 1 : 0);
    QVERIFY(QTest::qWaitForWindowExposed(second));
    QVERIFY(roomAndFrame.contains(second->frameGeometry()));
    QVERIFY2((second->frameGeometry().topLeft() - frame.topLeft()).manhattanLength() >= PlayWindowStep,
             qPrintable(u"the second card at %1,%2, the first at %3,%4"_s.arg(second->frameGeometry().x())
                            .arg(second->frameGeometry().y()).arg(frame.x()).arg(frame.y())));
    second->close();

    // At its smallest a square is no smaller than on paper, so its text is not either.
    play->resize(1, 1);
    const double squarePixels = CellSize / TwipsPerInch * play->screen()->logicalDotsPerInchX();
    QVERIFY2(play->card()->squareRect(1).width() >= std::floor(squarePixels),
             qPrintable(u"a square %1 px wide, %2 on paper"_s.arg(play->card()->squareRect(1).width()).arg(squarePixels)));
}

void tst_PlayWindow::marksWithMouseAndKeyboard()
{
    MainWindowFixture f;
    PlayWindow *play = open(f);
    QVERIFY(play);
    CardView *card = play->card();
    const QImage unmarked = card->grab().toImage();

    click(card, 7);
    QVERIFY(card->isMarked(7));
    QCOMPARE(card->focusPosition(), 7);
    // The dauber shows: the square's middle is no longer plain white.
    const QImage marked = card->grab().toImage();
    const QPoint middle = card->squareRect(7).center() + QPoint(0, card->squareRect(7).height() / 3);
    QCOMPARE(unmarked.pixelColor(middle * unmarked.devicePixelRatio()), QColor(Qt::white));
    QVERIFY(marked.pixelColor(middle * marked.devicePixelRatio()) != QColor(Qt::white));

    click(card, 7);
    QVERIFY(!card->isMarked(7));
    // The free centre stays marked, whatever is clicked.
    click(card, CentrePosition);
    QVERIFY(card->isMarked(CentrePosition));

    // Clicks outside the body (the letter tiles) mark nothing.
    QTest::mouseClick(card, Qt::LeftButton, {}, card->squareRect(1).center() - QPoint(0, card->squareRect(1).height()));
    for (int p = 1; p <= CardPositions; ++p)
        QCOMPARE(card->isMarked(p), p == CentrePosition);

    // Keyboard: from the centre, right, right, down: column 4, row 3, then past the edge stays.
    QTest::keyClick(card, Qt::Key_Right);
    QTest::keyClick(card, Qt::Key_Right);
    QTest::keyClick(card, Qt::Key_Right);
    QTest::keyClick(card, Qt::Key_Down);
    QCOMPARE(card->focusPosition(), CardWords::positionAt(4, 3));
    QTest::keyClick(card, Qt::Key_Space);
    QVERIFY(card->isMarked(CardWords::positionAt(4, 3)));
    QTest::keyClick(card, Qt::Key_Left);
    QTest::keyClick(card, Qt::Key_Up);
    QCOMPARE(card->focusPosition(), CardWords::positionAt(3, 2));
    QTest::keyClick(card, Qt::Key_Space);
    QTest::keyClick(card, Qt::Key_Space);
    QVERIFY(!card->isMarked(CardWords::positionAt(3, 2)));
    QVERIFY(card->isMarked(CardWords::positionAt(4, 3)));

    // A larger window draws a larger card, and clicks still find their squares.
    const QRect before = card->squareRect(1);
    play->resize(play->size() * 2);
    QTRY_VERIFY(card->squareRect(1).width() > before.width() * 3 / 2);
    click(card, 25);
    QVERIFY(card->isMarked(25));
}

void tst_PlayWindow::bingoShownAndTakenAway()
{
    MainWindowFixture f;
    PlayWindow *play = open(f);
    QVERIFY(play);
    CardView *card = play->card();
    BingoBanner *banner = play->banner();

    // The middle row: four clicks, the free centre completes it.
    for (int column : {0, 1, 3})
        click(card, CardWords::positionAt(column, 2));
    QVERIFY(!banner->isVisible());
    click(card, CardWords::positionAt(4, 2));
    QCOMPARE(card->lines(), (QList<BingoLine>{{BingoLine::Kind::Row, 2}}));
    QVERIFY(banner->isVisible());
    QCOMPARE(banner->text(), u"BINGO!"_s);

    // Play goes on: the first column too.
    for (int row : {0, 1, 3, 4})
        click(card, CardWords::positionAt(0, row));
    QCOMPARE(card->lines(), (QList<BingoLine>{{BingoLine::Kind::Row, 2}, {BingoLine::Kind::Column, 0}}));
    QVERIFY(banner->isVisible());

    // Breaking the row keeps the column, and the banner.
    click(card, CardWords::positionAt(3, 2));
    QCOMPARE(card->lines(), (QList<BingoLine>{{BingoLine::Kind::Column, 0}}));
    QVERIFY(banner->isVisible());
    // Breaking the column too: no line, no banner.
    click(card, CardWords::positionAt(0, 4));
    QVERIFY(card->lines().isEmpty());
    QVERIFY(!banner->isVisible());
}

void tst_PlayWindow::newCardAfterTheQuestion()
{
    MainWindowFixture f;
    PlayWindow *play = open(f, 500);
    QVERIFY(play);
    CardView *card = play->card();

    // Nothing marked: N deals at once.
    QStringList first = texts(card->words());
    QTest::keyClick(card, Qt::Key_N);
    QVERIFY(f.dialogs.messages.isEmpty());
    QVERIFY(texts(card->words()) != first);

    // Marked: a question first; No keeps the card and its marks.
    for (int column : {0, 1, 3, 4})
        click(card, CardWords::positionAt(column, 2));
    QVERIFY(play->banner()->isVisible());
    const QStringList marked = texts(card->words());
    f.dialogs.answers = {MessageRequest::Answer::No};
    QTest::keyClick(card, Qt::Key_N);
    QCOMPARE(f.dialogs.messages.size(), 1);
    const MessageRequest question = f.dialogs.messages.takeFirst();
    QCOMPARE(question.title, u"Quibbleton Bingo"_s);
    QCOMPARE(question.buttons, MessageRequest::Buttons::YesNo);
    QCOMPARE(question.icon, MessageRequest::Icon::Question);
    QCOMPARE(question.over, play);
    QCOMPARE(texts(card->words()), marked);
    QVERIFY(card->isMarked(CardWords::positionAt(0, 2)));

    // Yes: a new card, nothing marked, no banner.
    f.dialogs.answers = {MessageRequest::Answer::Yes};
    QTest::keyClick(card, Qt::Key_N);
    QCOMPARE(f.dialogs.messages.size(), 1);
    QVERIFY(texts(card->words()) != marked);
    QVERIFY(!card->anyMarked());
    QVERIFY(card->lines().isEmpty());
    QVERIFY(!play->banner()->isVisible());
}

void tst_PlayWindow::newCardRefusedWhenTheListShrank()
{
    MainWindowFixture f;
    PlayWindow *play = open(f, 24);
    QVERIFY(play);
    const QStringList dealt = texts(play->card()->words());
    f.listSession().list().RemoveItem(0);
    QTest::keyClick(play->card(), Qt::Key_N);
    QCOMPARE(f.dialogs.messages.size(), 2);
    QCOMPARE(f.dialogs.messages.at(0).title, u"Insufficient Buzzword Headcount"_s);
    QCOMPARE(f.dialogs.messages.at(0).over, play);
    QCOMPARE(texts(play->card()->words()), dealt);
}

void tst_PlayWindow::escapeClosesOneOfSeveral()
{
    MainWindowFixture f;
    PlayWindow *first = open(f);
    QVERIFY(first);
    f.find<QAction>("mnuPlay")->trigger();
    QCOMPARE(playWindows().size(), 2);
    PlayWindow *second = playWindows().at(playWindows().at(0) == first ? 1 : 0);
    QVERIFY(texts(first->card()->words()) != texts(second->card()->words()));

    // Each window keeps its own marks.
    click(first->card(), 1);
    QVERIFY(first->card()->isMarked(1));
    QVERIFY(!second->card()->isMarked(1));

    QPointer<PlayWindow> closing = second;
    QTest::keyClick(second->card(), Qt::Key_Escape);
    QTRY_VERIFY(closing.isNull()); // closed and deleted: nothing is kept
    QCOMPARE(playWindows(), QList<PlayWindow *>{first});
    QVERIFY(first->card()->isMarked(1));
}

void tst_PlayWindow::clickRepaintsOnlyItsSquare()
{
    MainWindowFixture f;
    PlayWindow *play = open(f);
    QVERIFY(play);
    CardView *card = play->card();
    PaintSpy spy(card);
    click(card, 2); // the focus moves here: the square it left is repainted too
    QCoreApplication::processEvents();
    spy.painted = {};

    click(card, 2);
    QVERIFY(!card->isMarked(2));
    QTRY_VERIFY(!spy.painted.isEmpty());
    const QRect square = card->squareRect(2).adjusted(-1, -1, 1, 1);
    QVERIFY2(square.contains(spy.painted.boundingRect()), "a click repaints only the clicked square");

    // Completing a line repaints that line, not the whole card.
    for (int column : {0, 1, 3})
        click(card, CardWords::positionAt(column, 1));
    QCoreApplication::processEvents();
    spy.painted = {};
    click(card, CardWords::positionAt(4, 1));
    QTRY_VERIFY(!spy.painted.isEmpty());
    const QRect line = card->squareRect(CardWords::positionAt(0, 1)).united(card->squareRect(CardWords::positionAt(4, 1)));
    QVERIFY(line.adjusted(-1, -1, 1, 1).contains(spy.painted.boundingRect()));
}

// A marked square's text keeps its colour and a contrast of at least
// 4.5 : 1 against the mark behind it, on a completed line too.
void tst_PlayWindow::markedTextStaysReadable()
{
    MainWindowFixture f;
    PlayWindow *play = open(f);
    QVERIFY(play);
    CardView *card = play->card();
    const int square = CardWords::positionAt(0, 2); // on the middle row with the free centre
    const qreal ratio = card->devicePixelRatioF();
    const auto inside = [&](int position) {
        const QRect r = card->squareRect(position);
        return QRect((r.topLeft() + QPoint(4, 4)) * ratio, (r.bottomRight() - QPoint(4, 4)) * ratio);
    };
    card->clearFocus(); // no focus frame in the pictures
    const QColor unmarkedText = darkest(card->grab().toImage(), inside(square));

    QStringList faults;
    const auto check = [&](const QString &what) {
        const QImage image = card->grab().toImage();
        const QColor text = darkest(image, inside(square));
        // Behind the text: the mark a third of the way down from the middle, below a one-line text.
        const QPoint below = card->squareRect(square).center() + QPoint(0, card->squareRect(square).height() / 3);
        const QColor background = image.pixelColor(below * ratio);
        if (background == QColor(Qt::white))
            faults.append(what + u": no mark drawn"_s);
        if (text != unmarkedText)
            faults.append(what + u": the text turned %1 from %2"_s.arg(text.name(), unmarkedText.name()));
        if (contrast(text, background) < 4.5)
            faults.append(what + u": %1 on %2 is %3 : 1"_s.arg(text.name(), background.name())
                                     .arg(contrast(text, background), 0, 'f', 2));
    };
    click(card, square);
    card->clearFocus();
    check(u"marked"_s);
    // The rest of the middle row: a line, drawn over in the line's colour.
    for (int column : {1, 3, 4})
        click(card, CardWords::positionAt(column, 2));
    QVERIFY(!card->lines().isEmpty());
    card->clearFocus();
    check(u"marked on a line"_s);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// The focus frame runs just inside the square's outline, clear of its text.
void tst_PlayWindow::focusFrameInsideTheBorder()
{
    MainWindowFixture f;
    PlayWindow *play = open(f);
    QVERIFY(play);
    CardView *card = play->card();
    QVERIFY(card->hasFocus());
    QTest::keyClick(card, Qt::Key_Left); // a square with text, left of the centre
    const int square = card->focusPosition();
    QVERIFY(square != CentrePosition);
    const QImage image = card->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QRect area = card->squareRect(square);
    int framePixels = 0;
    QStringList inward;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(QPoint(x, y) * ratio);
            if (!(pixel.blue() > 140 && pixel.red() < 90 && pixel.green() < 150))
                continue; // not the frame's blue
            ++framePixels;
            const int fromEdge = std::min({x - area.left(), area.right() - x, y - area.top(), area.bottom() - y});
            if (fromEdge > 4 && inward.size() < 5)
                inward.append(u"%1,%2 is %3 px inside"_s.arg(x).arg(y).arg(fromEdge));
        }
    }
    QVERIFY2(framePixels > area.width(), qPrintable(u"%1 pixels of the frame"_s.arg(framePixels)));
    QVERIFY2(inward.isEmpty(), qPrintable(inward.join(u'\n')));
}

void tst_PlayWindow::screenReaderWalk()
{
    MainWindowFixture f;
    PlayWindow *play = open(f);
    QVERIFY(play);
    CardView *card = play->card();
    click(card, 3);

    // Walk the whole window as a screen reader does and keep the checkable items.
    QList<QAccessibleInterface *> checkable;
    QAccessibleInterface *table = nullptr;
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        if (node->role() == QAccessible::Table)
            table = node;
        if (node->state().checkable)
            checkable.append(node);
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(play));
    QCOMPARE(checkable.size(), 25);
    QVERIFY(table);
    QAccessibleTableInterface *grid = table->tableInterface();
    QVERIFY(grid);
    QCOMPARE(grid->rowCount(), 5);
    QCOMPARE(grid->columnCount(), 5);
    QCOMPARE(grid->columnDescription(0), u"B"_s);

    for (QAccessibleInterface *item : std::as_const(checkable)) {
        QAccessibleTableCellInterface *cell = item->tableCellInterface();
        QVERIFY(cell);
        const int position = CardWords::positionAt(cell->columnIndex(), cell->rowIndex());
        QCOMPARE(grid->cellAt(cell->rowIndex(), cell->columnIndex()), item);
        const QString expectedName = position == CentrePosition ? u"Free square"_s : card->words()[position];
        QCOMPARE(item->text(QAccessible::Name), expectedName);
        QCOMPARE(bool(item->state().checked), position == CentrePosition || position == 3);
        QCOMPARE(item->rect().center(), card->mapToGlobal(card->squareRect(position).center()));
    }

    // Marking through the screen reader's action changes the checked state.
    QAccessibleInterface *square = grid->cellAt(1, 4); // row 2 of the O column
    QVERIFY(!square->state().checked);
    // Screen readers know the action by its lowercase AT-SPI name, and read
    // a cell's checked state only when it has one.
    QCOMPARE(square->actionInterface()->actionNames().first(), u"toggle"_s);
    square->actionInterface()->doAction(u"toggle"_s);
    QVERIFY(card->isMarked(CardWords::positionAt(4, 1)));
    QVERIFY(square->state().checked);
    QCOMPARE(table->focusChild(), square);
    square->actionInterface()->doAction(QAccessibleActionInterface::toggleAction()); // Qt's own name too
    QVERIFY(!card->isMarked(CardWords::positionAt(4, 1)));
}

void tst_PlayWindow::bingoIsAnnounced()
{
    // Screen readers speak a notification as it starts showing: the banner
    // is one named "BINGO!" and shows afresh for every new line.
    MainWindowFixture f;
    PlayWindow *play = open(f);
    QVERIFY(play);
    CardView *card = play->card();
    BingoBanner *banner = play->banner();
    QAccessibleInterface *alert = QAccessible::queryAccessibleInterface(banner);
    QVERIFY(alert);
    QCOMPARE(alert->role(), QAccessible::Notification);
    QCOMPARE(alert->text(QAccessible::Name), u"BINGO!"_s);

    ShowSpy shows(banner);
    for (int row : {0, 1, 3})
        click(card, CardWords::positionAt(2, row));
    QCOMPARE(shows.count, 0);
    click(card, CardWords::positionAt(2, 4));
    QCOMPARE(shows.count, 1);
    QVERIFY(!alert->state().invisible);
    // A mark that completes no line announces nothing new...
    click(card, 1);
    QCOMPARE(shows.count, 1);
    // ...a second line does.
    for (int column : {0, 1, 3, 4})
        click(card, CardWords::positionAt(column, 2));
    QCOMPARE(shows.count, 2);
}

QTEST_MAIN(tst_PlayWindow)
#include "tst_playwindow.moc"
