// File names as bytes: which names Qt's text reaches, how a name is shown
// (valid UTF-8 as it is, each other byte escaped), and that command-line
// text keeps every byte of a name, also one Qt's text would change.
#include "files/bytefilename.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class tst_ByteFileName : public QObject
{
    Q_OBJECT
private slots:
    void shownAndKept_data();
    void shownAndKept();
    void folderAndLeaf();
};

// Each row gives the raw name bytes, whether the name can be read as Qt text, and the expected
// shown form. Valid UTF-8 is shown as it is, and each other byte becomes an uppercase \xHH escape,
// so "list\xe9.txt" shows as "list\xE9.txt".
void tst_ByteFileName::shownAndKept_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("text"); // Qt's text name reaches it
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain") << QByteArray("cards.pdf") << true << u"cards.pdf"_s;
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb2.txt") << true
                           << u"caf\u00e9 \u20ac \U0001F3B2.txt"_s;
    QTest::newRow("Latin-1") << QByteArray("list\xe9.txt") << false << u"list\\xE9.txt"_s;
    QTest::newRow("valid beside invalid") << QByteArray("\xc3\xa9\xe9\xc3\xa9") << false << u"\u00e9\\xE9\u00e9"_s;
    QTest::newRow("stray continuation byte") << QByteArray("a\x80z") << false << u"a\\x80z"_s;
    // Overlong forms, surrogates and code points past U+10FFFF are not decoded: every byte of them
    // is escaped.
    QTest::newRow("overlong slash") << QByteArray("a\xc0\xafz") << false << u"a\\xC0\\xAFz"_s;
    QTest::newRow("overlong three bytes") << QByteArray("\xe0\x80\xaf") << false << u"\\xE0\\x80\\xAF"_s;
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << false << u"\\xED\\xA0\\x80"_s;
    QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false << u"\\xF4\\x90\\x80\\x80"_s;
    // A sequence cut short escapes only its own bytes, and the letter after it stays plain.
    QTest::newRow("cut at the end") << QByteArray("x\xe2\x82") << false << u"x\\xE2\\x82"_s;
    QTest::newRow("cut before a letter") << QByteArray("\xe2\x82x") << false << u"\\xE2\\x82x"_s;
}

// Beyond the shown form, argumentText and fromArgument must round-trip every byte, and readable
// must give the same shown form from the argument. For text names the argument must equal text(),
// so names Qt can read pass unchanged.
void tst_ByteFileName::shownAndKept()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, text);
    QFETCH(QString, shown);
    const ByteFileName name(bytes);
    QCOMPARE(name.isText(), text);
    QCOMPARE(name.shown(), shown);
    const QString argument = ByteFileName::argumentText(bytes);
    QCOMPARE(ByteFileName::fromArgument(argument).bytes(), bytes);
    QCOMPARE(ByteFileName::readable(argument), shown);
    if (text)
        QCOMPARE(argument, name.text());
}

// Bytes are split at the last slash. A name with no slash gets folder ".", and a name directly
// under the root gets "/".
void tst_ByteFileName::folderAndLeaf()
{
    const struct
    {
        const char *bytes, *folder, *leaf;
    } cases[] = {
        {"cards\xe9.pdf", ".", "cards\xe9.pdf"},
        {"out\xe9/cards.pdf", "out\xe9", "cards.pdf"},
        {"/cards\xe9.pdf", "/", "cards\xe9.pdf"},
        {"/a/b\xe9/c\xe9", "/a/b\xe9", "c\xe9"},
    };
    for (const auto &c : cases) {
        // Braces keep this from parsing as a function declaration.
        const ByteFileName name{QByteArray(c.bytes)};
        QCOMPARE(name.folder(), QByteArray(c.folder));
        QCOMPARE(name.leaf(), QByteArray(c.leaf));
    }
}

QTEST_GUILESS_MAIN(tst_ByteFileName)
#include "tst_bytefilename.moc"
