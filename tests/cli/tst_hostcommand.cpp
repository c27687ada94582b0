// A game hosted from the command line on 127.0.0.1: the real program in a
// child process, played by Qt WebSocket clients; the address comes first,
// then a line for each join and each BINGO, and Ctrl+C ends the game for
// every player.
#include "programrun.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QWebSocket>
#include <csignal>

class tst_HostCommand : public CommandLineTest
{
    Q_OBJECT
private slots:
    void playedToBingoAndEnded();
};

void tst_HostCommand::playedToBingoAndEnded()
{
    QFile list(dir.filePath(u"host.txt"_s));
    QVERIFY(list.open(QIODevice::WriteOnly));
    for (int i = 1; i <= 30; ++i)
        list.write("Phrase " + QByteArray::number(i) + "\r\n");
    list.close();

    QProcess host;
    host.setProcessEnvironment(programEnvironment({}));
    host.setWorkingDirectory(dir.path());
    host.start(Program, {u"--host"_s, u"--bind"_s, u"127.0.0.1"_s, u"--list"_s, u"host.txt"_s});
    QStringList lines;
    const auto said = [&](const QString &line) {
        return QTest::qWaitFor([&] {
            while (host.canReadLine())
                lines.append(QString::fromUtf8(host.readLine()).trimmed());
            return std::any_of(lines.cbegin(), lines.cend(), [&](const QString &l) { return l.startsWith(line); });
        }, 10000);
    };
    QVERIFY2(said(u"Players join at http://127.0.0.1:"_s), host.readAllStandardError().constData());
    // Not a terminal: the address alone, no block characters.
    QCOMPARE(lines.size(), 1);
    QUrl url(lines.first().section(u' ', -1));
    url.setScheme(u"ws"_s);
    url.setPath(u"/ws"_s);

    QWebSocket page;
    QStringList received;
    QObject::connect(&page, &QWebSocket::textMessageReceived, &page, [&](const QString &text) {
        received.append(QJsonDocument::fromJson(text.toUtf8()).object().value(u"type"_s).toString());
    });
    page.open(url);
    QVERIFY(QTest::qWaitFor([&] { return page.state() == QAbstractSocket::ConnectedState; }, 5000));
    page.sendTextMessage(uR"({"type":"join","name":"Dana"})"_s);
    QVERIFY(said(u"Dana joined (1 player)"_s));
    for (const int square : {3, 8, 18, 23})
        page.sendTextMessage(uR"({"type":"mark","square":%1,"marked":true})"_s.arg(square));
    QVERIFY(said(u"Dana has BINGO: Phrase "_s));
    QVERIFY(lines.last().contains(u" \u00b7 FREE \u00b7 "_s));

    ::kill(pid_t(host.processId()), SIGINT);
    QVERIFY(host.waitForFinished(10000));
    QVERIFY2(host.exitStatus() == QProcess::NormalExit, host.readAllStandardError().constData());
    QCOMPARE(host.exitCode(), 0);
    QVERIFY(said(u"The game has ended."_s));
    QVERIFY(QTest::qWaitFor([&] { return received.contains(u"ended"_s); }, 5000));
    QCOMPARE(host.readAllStandardError(), QByteArray());
}

QTEST_GUILESS_MAIN(tst_HostCommand)
#include "tst_hostcommand.moc"
