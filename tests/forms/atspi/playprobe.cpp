// A card played on screen, driven from the keyboard on a real display, for
// listen.py to hear over AT-SPI: it marks the top square of the N column,
// then the rest of that column, which completes a line (the centre is free).
#include "cards/cardwords.h"
#include "forms/bingobanner.h"
#include "forms/cardview.h"
#include "forms/playwindow.h"
#include "list/buzzwordlist.h"
#include "support/scripteddialogs.h"

#include <QApplication>
#include <QtTest>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("playprobe")); // how the listener knows it
    BuzzwordList list;
    QStringList phrases;
    for (int i = 1; i <= 30; ++i)
        phrases.append(QStringLiteral("Phrase %1").arg(i, 2, 10, QLatin1Char('0')));
    list.ReplaceAll(phrases);
    ScriptedDialogs dialogs;
    PlayWindow play(list, dialogs);
    play.show();
    play.activateWindow(); // no window manager gives it the focus
    if (!QTest::qWaitForWindowExposed(&play))
        return 2;
    CardView *card = play.card();
    card->setFocus();
    card->setFocusPosition(CardWords::positionAt(2, 0));
    // The listener learns of the window and of the focus before the first mark.
    QTest::qWait(1500);
    const QString first = card->words()[CardWords::positionAt(2, 0)];
    std::printf("marking: %s\n", qPrintable(first));
    std::fflush(stdout);
    QTest::keyClick(card, Qt::Key_Space);
    QTest::qWait(800);
    for (int row : {1, 2, 3, 4}) {
        QTest::keyClick(card, Qt::Key_Down);
        if (row != 2)
            QTest::keyClick(card, Qt::Key_Space);
        QTest::qWait(200);
    }
    QTest::qWait(1500);
    std::printf("bingo shown: %s\n", play.banner()->isVisible() ? "yes" : "no");
    return 0;
}
