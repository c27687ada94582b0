// Where a new played card's window opens, on screens of every shape: beside
// the main window where there is room, else against the edge that leaves
// most of the main window in sight, and each further card a step on from
// the last, never on top of it.
#include "forms/playplacement.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class tst_PlayPlacement : public QObject
{
    Q_OBJECT
private slots:
    void placed_data();
    void placed();
    void cascadeNeverRepeatsTheLastPlace();
};

Q_DECLARE_METATYPE(std::optional<QRect>)

void tst_PlayPlacement::placed_data()
{
    QTest::addColumn<QRect>("room");
    QTest::addColumn<QRect>("mainWindow");
    QTest::addColumn<std::optional<QRect>>("lastCard");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("expected");

    const QRect fullHd(0, 0, 1920, 1050);
    const QRect main(200, 150, 500, 520);
    const QSize card(780, 900);
    const QSize smaller(780, 800);
    QTest::newRow("room on the right") << fullHd << main << std::optional<QRect>() << card << QPoint(708, 150);
    QTest::newRow("room only on the left") << fullHd << QRect(1300, 100, 500, 520) << std::optional<QRect>() << card
                                           << QPoint(1300 - 8 - 780, 100);
    QTest::newRow("kept above the screen's bottom") << fullHd << QRect(200, 400, 500, 520) << std::optional<QRect>()
                                                    << card << QPoint(708, 1050 - 900);
    QTest::newRow("panel on the left") << QRect(64, 0, 1856, 1050) << QRect(64, 0, 500, 520) << std::optional<QRect>()
                                       << card << QPoint(572, 0);
    // 1024 x 768: no room beside, the card goes where it hides least of the main window.
    QTest::newRow("small screen, main window left") << QRect(0, 0, 1024, 740) << QRect(100, 100, 500, 520)
                                                    << std::optional<QRect>() << QSize(700, 740) << QPoint(324, 0);
    QTest::newRow("small screen, main window right") << QRect(0, 0, 1024, 740) << QRect(500, 100, 500, 520)
                                                     << std::optional<QRect>() << QSize(700, 740) << QPoint(0, 0);
    QTest::newRow("second card, a step on") << fullHd << main << std::optional<QRect>(QRect(QPoint(708, 150), smaller))
                                            << smaller << QPoint(740, 182);
    QTest::newRow("the last card moved by the user") << fullHd << main
                                                     << std::optional<QRect>(QRect(QPoint(100, 40), smaller))
                                                     << smaller << QPoint(132, 72);
    QTest::newRow("cascade at the bottom starts again beside")
        << fullHd << main << std::optional<QRect>(QRect(QPoint(900, 260), smaller)) << smaller << QPoint(708, 150);
    QTest::newRow("no step fits, nor beside: a step back")
        << fullHd << main << std::optional<QRect>(QRect(QPoint(708, 150), card)) << card << QPoint(676, 118);
}

void tst_PlayPlacement::placed()
{
    QFETCH(QRect, room);
    QFETCH(QRect, mainWindow);
    QFETCH(std::optional<QRect>, lastCard);
    QFETCH(QSize, frame);
    QFETCH(QPoint, expected);
    const QPoint place = PlacePlayWindow(frame, mainWindow, lastCard, room);
    QCOMPARE(place, expected);
    QVERIFY(room.contains(QRect(place, frame)));
}

// However many cards a user opens, on a screen with no room to spare, each
// opens elsewhere than the one before it, and on the screen.
void tst_PlayPlacement::cascadeNeverRepeatsTheLastPlace()
{
    const QRect room(0, 0, 1024, 740);
    const QRect mainWindow(100, 100, 500, 520);
    const QSize frame(700, 740); // as tall as the screen: no step down fits
    std::optional<QRect> last;
    for (int card = 1; card <= 12; ++card) {
        const QPoint place = PlacePlayWindow(frame, mainWindow, last, room);
        QVERIFY2(room.contains(QRect(place, frame)), qPrintable(u"card %1 off the screen"_s.arg(card)));
        if (last)
            QVERIFY2(place != last->topLeft(), qPrintable(u"card %1 on top of the one before"_s.arg(card)));
        last = QRect(place, frame);
    }
}

QTEST_APPLESS_MAIN(tst_PlayPlacement)
#include "tst_playplacement.moc"
