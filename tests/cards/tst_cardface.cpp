// One card drawn square by square, as the played card draws it: every
// square's text stays inside its square, however long the phrase. The
// recording surface makes a character 100 twips wide and a line 200 twips
// high at 8 points, so a square holds four lines at that size.
#include "cards/cardface.h"
#include "support/recordingsurface.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class tst_CardFace : public QObject
{
    Q_OBJECT
private slots:
    void textsStayInTheirSquares();
};

void tst_CardFace::textsStayInTheirSquares()
{
    CardWords words;
    for (int position = 1; position <= CardPositions; ++position)
        words[position] = u"Phrase %1"_s.arg(position);
    words[1] = QStringList(300, u"synergy"_s).join(u' ');             // far too long for any size
    words[7] = u"Let us circle back and take this offline after the all-hands"_s; // six lines at 8 points
    words[CentrePosition] = QString::fromLatin1(CentreText);

    RecordingSurface surface;
    surface.SetFontSize(8);
    CardFace face;
    face.layOut(words, surface);
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < CardRows; ++row)
            face.drawSquare(surface, column, row, 0, 0, 15, 15);
    }

    int printed = 0;
    for (const RecordedCall &call : std::as_const(surface.calls)) {
        if (call.kind != RecordedCall::Print)
            continue;
        ++printed;
        const int column = int(call.x / CellSize);
        const int row = int(call.y / CellSize);
        const QRectF square(column * CellSize, row * CellSize, CellSize, CellSize);
        const QRectF box(call.x, call.y, double(call.text.size()) * call.font.size * 12.5, call.font.size * 25.0);
        QVERIFY2(row >= 1 && square.contains(box),
                 qPrintable(u"\"%1\" at %2 pt is not inside its square"_s.arg(call.text).arg(call.font.size)));
    }
    QVERIFY(printed >= 24);
    // The surface's font is back to where the card left it.
    QCOMPARE(surface.Font().size, 8.0);
}

QTEST_MAIN(tst_CardFace)
#include "tst_cardface.moc"
