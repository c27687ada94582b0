// The join address as a QR code: drawn as a picture, a scanner (zbarimg)
// reads the address back; drawn on a terminal, the blocks hold the same code.
#include "server/joinqr.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class tst_JoinQr : public QObject
{
    Q_OBJECT
private slots:
    void scanned_data();
    void scanned();
    void terminal();
    void tooLong();
};

void tst_JoinQr::scanned_data()
{
    QTest::addColumn<QByteArray>("address");
    QTest::newRow("an address with its secret") << QByteArray("http://192.168.1.20:40123/?k=Yk3mQ9x_LpW2-aZc");
    QTest::newRow("an IPv6 address") << QByteArray("http://[fd00::20]:40123/?k=Yk3mQ9x_LpW2-aZc");
}

void tst_JoinQr::scanned()
{
    QFETCH(QByteArray, address);
    const std::optional<JoinQr> qr = JoinQr::Encode(address);
    QVERIFY(qr);
    // Each module becomes a 6 by 6 pixel block, and the quiet zone is added on both sides before
    // scaling.
    const int scale = 6;
    const int side = (qr->size() + 2 * JoinQr::QuietZone) * scale;
    QImage image(side, side, QImage::Format_Grayscale8);
    // Filling with white keeps the quiet zone and light modules light; only dark modules are
    // painted.
    image.fill(255);
    for (int y = 0; y < qr->size(); ++y) {
        for (int x = 0; x < qr->size(); ++x) {
            if (!qr->dark(x, y))
                continue;
            for (int dy = 0; dy < scale; ++dy) {
                for (int dx = 0; dx < scale; ++dx)
                    image.setPixel((x + JoinQr::QuietZone) * scale + dx, (y + JoinQr::QuietZone) * scale + dy, qRgb(0, 0, 0));
            }
        }
    }
    // The temporary directory and its image are removed when dir goes out of scope.
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString file = dir.filePath(QStringLiteral("code.png"));
    QVERIFY(image.save(file));
    QProcess scanner;
    // --raw makes zbarimg print only the decoded data. If zbarimg is not installed,
    // waitForFinished fails and errorString says why.
    scanner.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), file});
    QVERIFY2(scanner.waitForFinished(30000), qPrintable(scanner.errorString()));
    // trimmed drops the line break that zbarimg puts after the data.
    QCOMPARE(scanner.readAllStandardOutput().trimmed(), address);
}

void tst_JoinQr::terminal()
{
    const std::optional<JoinQr> qr = JoinQr::Encode("http://127.0.0.1:8080/?k=abc");
    QVERIFY(qr);
    const QStringList lines = qr->terminalText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const int side = qr->size() + 2 * JoinQr::QuietZone;
    // Each text line holds two rows of modules, so an odd side such as 33 needs 17 lines, the last
    // one with a light lower half.
    QCOMPARE(lines.size(), (side + 1) / 2);
    for (int line = 0; line < lines.size(); ++line) {
        QString blocks = lines.at(line);
        QVERIFY(blocks.startsWith(QStringLiteral("\x1b[30;47m")));
        QVERIFY(blocks.endsWith(QStringLiteral("\x1b[0m")));
        // "\x1b[30;47m" is 8 characters and "\x1b[0m" is 4; stripping them leaves one character
        // per column.
        blocks = blocks.mid(8, blocks.size() - 8 - 4);
        QCOMPARE(blocks.size(), side);
        for (int x = 0; x < side; ++x) {
            // Anything outside the code counts as light: the quiet zone, and the extra half row
            // below an odd side.
            const auto darkAt = [&](int y) {
                const int qx = x - JoinQr::QuietZone;
                const int qy = y - JoinQr::QuietZone;
                return qx >= 0 && qy >= 0 && qx < qr->size() && qy < qr->size() && qr->dark(qx, qy);
            };
            const QChar c = blocks.at(x);
            // A full block (U+2588) is dark in both halves, an upper half block (U+2580) is dark
            // only on top and a lower half block (U+2584) only below. Any other character, such as
            // a space, is light in both halves.
            const bool top = c == QChar(0x2588) || c == QChar(0x2580);
            const bool bottom = c == QChar(0x2588) || c == QChar(0x2584);
            QCOMPARE(top, darkAt(2 * line));
            QCOMPARE(bottom, darkAt(2 * line + 1));
        }
    }
}

void tst_JoinQr::tooLong()
{
    // 8000 bytes are more than a QR code can hold, so Encode returns no code.
    QVERIFY(!JoinQr::Encode(QByteArray(8000, 'a')));
}

QTEST_APPLESS_MAIN(tst_JoinQr)
#include "tst_joinqr.moc"
