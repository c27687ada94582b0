#pragma once
// A card to play on screen: drawn as the printed card looks, scaled to fit
// the widget, with a translucent dauber on each marked square and the squares
// of every completed line highlighted. A click or the space bar marks the
// square under it or in focus, a second one takes the mark away; the arrow
// keys move the focus. The FREE centre is always marked.

#include "cards/bingolines.h"
#include "cards/cardface.h"
#include "surface/paintersurface.h"

#include <QWidget>

class CardView : public QWidget
{
    Q_OBJECT
public:
    explicit CardView(QWidget *parent = nullptr);
    ~CardView() override;

    // Shows a new card with no marks; the focus goes back to the top-left square.
    void deal(const CardWords &words);
    const CardWords &words() const { return m_face.words(); }

    bool isMarked(int position) const;
    bool anyMarked() const { return m_marks.any(); }
    // Marks or unmarks one square (positions 1 to 25); the centre stays marked.
    void toggle(int position);
    const QList<BingoLine> &lines() const { return m_lines; }

    int focusPosition() const { return m_focus; }
    void setFocusPosition(int position);

    // Where the body square at `position` is drawn, in widget pixels.
    QRect squareRect(int position) const;
    // The body position at a point of the widget; 0 outside the body.
    int positionAt(QPointF point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // After a mark changed the completed lines; `added` counts the new ones.
    void linesChanged(int added);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // The drawing operations over the widget's painter while it paints.
    class Surface : public PainterSurface
    {
    public:
        void begin(QPainter *painter) { m_painter = painter; }
        double ScaleWidth() const override { return CardWidth; }
        double ScaleHeight() const override { return CardHeight; }
        void Print(const QString &text) override;

    protected:
        QPainter &painter() override;

    private:
        QPainter *m_painter = nullptr;
        // The font as drawn on screen, for the surface font it was made for.
        std::optional<SurfaceFont> m_outlineFor;
        QFont m_outline;
        double m_ascent = 0;
    };

    // The widget's size that shows the card `cardScale` times its printed size.
    QSize cardSize(double cardScale) const;
    // Pixels per twip, and where the card's top-left corner lies.
    double scale() const;
    QPointF cardOrigin() const;
    QRectF cellRect(int column, int row) const;
    void updateSquare(int position);
    void paintSquare(QPainter &painter, int column, int row);

    Surface m_surface;
    CardFace m_face;
    CardMarks m_marks;
    QList<BingoLine> m_lines;
    int m_focus = 1;
};
