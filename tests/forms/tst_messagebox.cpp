// The program's message boxes as Qt shows them, answered with the mouse:
// a short text under a long title still gives the title room in the window
// manager's title bar, with its icon and buttons.
#include "forms/dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;

class tst_MessageBox : public QObject
{
    Q_OBJECT
private slots:
    void titleFitsAndTheMouseAnswers_data();
    void titleFitsAndTheMouseAnswers();
};

void tst_MessageBox::titleFitsAndTheMouseAnswers_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("yesNo");
    QTest::newRow("headcount") << u"Insufficient Buzzword Headcount"_s
                               << u"This duh-sn't work very well\nwith less than 24 buzzwords..."_s << false;
    QTest::newRow("short text, long title") << u"Insufficient Buzzword Headcount"_s << u"No."_s << false;
    QTest::newRow("question") << u"Quibbleton Bingo"_s
                              << u"Deal a new card?\nThe marks on this card will be lost."_s << true;
}

void tst_MessageBox::titleFitsAndTheMouseAnswers()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(bool, yesNo);
    QWidget window;
    window.resize(300, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QtDialogs dialogs;
    dialogs.setParent(&window);

    int shownWidth = 0;
    QString shownTitle;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        shownWidth = box->width();
        shownTitle = box->windowTitle();
        QAbstractButton *answer = box->button(yesNo ? QMessageBox::Yes : QMessageBox::Ok);
        QTest::mouseClick(answer, Qt::LeftButton);
    });
    MessageRequest request{title, text, {}, MessageRequest::Icon::Exclamation};
    if (yesNo)
        request.buttons = MessageRequest::Buttons::YesNo;
    std::optional<MessageRequest::Answer> answer;
    dialogs.message(request, [&answer](MessageRequest::Answer given) { answer = given; });

    QTRY_VERIFY(answer.has_value());
    QCOMPARE(shownTitle, title);
    QCOMPARE(*answer, yesNo ? MessageRequest::Answer::Yes : MessageRequest::Answer::Ok);
    // Title bars set their text in bold, beside at least an icon and a close
    // and a minimise button about as wide as the bar is high.
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int least = metrics.horizontalAdvance(title) + 3 * metrics.height();
    QVERIFY2(shownWidth >= least, qPrintable(u"%1 px wide, the title needs %2"_s.arg(shownWidth).arg(least)));
}

QTEST_MAIN(tst_MessageBox)
#include "tst_messagebox.moc"
