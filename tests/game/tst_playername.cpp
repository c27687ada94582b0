// Names as the other players see them: tidied, limited, told apart.
#include "game/playername.h"

#include <QtTest>

// Data-driven tests of TidyPlayerName and DistinctPlayerName. Each _data slot fills a table, and
// QtTest runs the matching slot once per row with that row's columns.
class tst_PlayerName : public QObject
{
    Q_OBJECT
private slots:
    void tidy_data();
    void tidy();
    void distinct_data();
    void distinct();
};

void tst_PlayerName::tidy_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown"); // empty: no name

    QTest::newRow("plain") << QStringLiteral("Dana") << QStringLiteral("Dana");
    // Tab, no-break space U+00A0 and ideographic space U+3000 all count as spaces. The ones at the
    // ends are trimmed, and the run in the middle collapses to one ASCII space.
    QTest::newRow("ends trimmed, runs of spaces one") << QStringLiteral(" \tDana \u00A0 Lee\u3000") << QStringLiteral("Dana Lee");
    QTest::newRow("invisible characters dropped") << QStringLiteral("Da\u200Bna\u202E") << QStringLiteral("Dana");
    // Control characters are removed rather than turned into a space, so the words join. A line
    // break instead becomes a space.
    QTest::newRow("control characters dropped") << QStringLiteral("Dana\u0007Lee\u0000") << QStringLiteral("DanaLee");
    // CR LF yields a single space, not two, because the run of breaks collapses like any run of
    // spaces.
    QTest::newRow("a line break is a space") << QStringLiteral("Dana\r\nLee") << QStringLiteral("Dana Lee");
    QTest::newRow("markup kept as text") << QStringLiteral("<b>Dana</b>") << QStringLiteral("<b>Dana</b>");
    QTest::newRow("nothing but spaces") << QStringLiteral(" \u00A0 ") << QString();
    // Zero-width space, word joiner and byte-order mark are all dropped as invisible. Nothing is
    // left, so the name is absent, as in the all-space row.
    QTest::newRow("nothing but format characters") << QStringLiteral("\u200B\u2060\uFEFF") << QString();
    QTest::newRow("empty") << QString() << QString();
    // This expectation holds only while PlayerNameLimit is at most 60, since the input has 60
    // characters.
    QTest::newRow("cut to the limit") << QString(60, QLatin1Char('x')) << QString(PlayerNameLimit, QLatin1Char('x'));
    // The first emoji takes two UTF-16 units. With PlayerNameLimit - 1 x's before it, the pair
    // would end one unit past the limit (for a limit of 32: 31 + 2 = 33), so the whole pair goes
    // and no lone high surrogate is left.
    QTest::newRow("cut before a surrogate pair, never inside")
        << QString(PlayerNameLimit - 1, QLatin1Char('x')) + QStringLiteral("\U0001F600\U0001F600")
        << QString(PlayerNameLimit - 1, QLatin1Char('x'));
    // The x's plus the space fill exactly PlayerNameLimit units, so the cut keeps the space.
    // Trimming then removes it, leaving PlayerNameLimit - 1 x's.
    QTest::newRow("cut leaves no trailing space")
        << QString(PlayerNameLimit - 1, QLatin1Char('x')) + QStringLiteral(" yz") << QString(PlayerNameLimit - 1, QLatin1Char('x'));
}

void tst_PlayerName::tidy()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    const std::optional<QString> name = TidyPlayerName(typed);
    // An empty expectation means the name must be refused. The message prints any name that came
    // back, so a wrong acceptance shows its text.
    if (shown.isEmpty())
        QVERIFY2(!name, qPrintable(name.value_or(QString())));
    else
        QCOMPARE(name.value_or(QStringLiteral("(none)")), shown);
}

void tst_PlayerName::distinct_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("shown");

    QTest::newRow("free") << QStringLiteral("Dana") << QStringList{QStringLiteral("Lee")} << QStringLiteral("Dana");
    // A taken name gets " (N)" appended, with numbering starting at 2.
    QTest::newRow("second") << QStringLiteral("Dana") << QStringList{QStringLiteral("Dana")} << QStringLiteral("Dana (2)");
    // The lowest free number is chosen. "Dana (3)" is taken but "Dana (2)" is not, so the answer
    // is 2.
    QTest::newRow("gap filled") << QStringLiteral("Dana")
                                << QStringList{QStringLiteral("Dana"), QStringLiteral("Dana (3)")}
                                << QStringLiteral("Dana (2)");
    // Names are compared case-sensitively, so "dana" does not clash with "Dana".
    QTest::newRow("case differs: another name") << QStringLiteral("dana") << QStringList{QStringLiteral("Dana")}
                                                << QStringLiteral("dana");
    // A name that already ends in " (2)" is taken whole. The suffix is appended to it rather than
    // its number being raised.
    QTest::newRow("a name that looks numbered")
        << QStringLiteral("Dana (2)") << QStringList{QStringLiteral("Dana"), QStringLiteral("Dana (2)")}
        << QStringLiteral("Dana (2) (2)");
}

void tst_PlayerName::distinct()
{
    QFETCH(QString, name);
    QFETCH(QStringList, taken);
    QFETCH(QString, shown);
    QCOMPARE(DistinctPlayerName(name, taken), shown);
}

// No application object is built, because the name functions run without one.
QTEST_APPLESS_MAIN(tst_PlayerName)
#include "tst_playername.moc"
