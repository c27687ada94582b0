#include "forms/cardview.h"

#include "forms/cardaccessible.h"
#include "surface/screenmetrics.h"
#include "surface/surfacefont.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <algorithm>
#include <cmath>

namespace {

// Room between the card and the widget's edges, in pixels.
constexpr double Margin = 6;
// The card's size on screen when the window opens: half as large again as a
// printed one, so its 8-point texts read easily.
constexpr double OpeningScale = 1.5;

const QColor DauberColour(214, 36, 110, 115);
const QColor LineFillColour(255, 196, 0, 90);
const QColor LineEdgeColour(226, 132, 0);
const QColor FocusColour(0, 84, 190);

} // namespace

QPainter &CardView::Surface::painter()
{
    if (!m_painter)
        throw SurfaceError(OutputProblem::of(OutputProblem::Kind::CardOutsidePaint));
    return *m_painter;
}

namespace {
// Qt keeps the first accessible interface it makes for a widget, and a
// widget under construction can already be asked for one: the card's own
// interface must be known before the widget exists.
QWidget *withCardAccessibility(QWidget *parent)
{
    installCardAccessibility();
    return parent;
}
} // namespace

void CardView::Surface::Print(const QString &text)
{
    // Glyphs drawn from a small screen size round their advances to whole
    // pixels, and a line measured to fit its square runs over the edge. As
    // outlines they keep the widths the line was measured with.
    if (m_outlineFor != Font()) {
        m_outlineFor = Font();
        m_outline = twipsFont(*m_outlineFor, resolveFontFamily(m_outlineFor->name));
        m_outline.setStyleStrategy(QFont::ForceOutline);
        m_ascent = QFontMetricsF(m_outline).ascent();
    }
    QPainter &p = painter();
    p.setFont(m_outline);
    p.setPen(Qt::black);
    p.drawText(QPointF(currentX(), currentY() + m_ascent), text);
}

CardView::CardView(QWidget *parent) : QWidget(withCardAccessibility(parent))
{
    setObjectName(QStringLiteral("picCard"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(tr("Bingo card"));
    setAccessibleDescription(tr("Click a square or press Space to mark it; the arrow keys move between "
                                "squares; N deals a new card; Escape closes the window."));
    setToolTip(tr("Click a square to mark it, click again to take the mark away"));
}

CardView::~CardView() = default;

void CardView::deal(const CardWords &words)
{
    m_face.layOut(words, m_surface);
    m_marks.reset();
    m_lines.clear();
    m_focus = 1;
    update();
    notifyCardDealt(this);
}

bool CardView::isMarked(int position) const
{
    if (position == CentrePosition)
        return true;
    return position >= 1 && position <= CardPositions && m_marks.test(std::size_t(position - 1));
}

void CardView::toggle(int position)
{
    if (position < 1 || position > CardPositions || position == CentrePosition)
        return;
    m_marks.flip(std::size_t(position - 1));
    updateSquare(position);

    const QList<BingoLine> before = m_lines;
    m_lines = CompletedLines(m_marks);
    int added = 0;
    for (const BingoLine &line : m_lines) {
        if (!before.contains(line)) {
            ++added;
            for (int p : line.positions())
                updateSquare(p);
        }
    }
    for (const BingoLine &line : before) {
        if (!m_lines.contains(line)) {
            for (int p : line.positions())
                updateSquare(p);
        }
    }

    notifySquareChecked(this, position);
    if (m_lines != before)
        emit linesChanged(added);
}

void CardView::setFocusPosition(int position)
{
    if (position < 1 || position > CardPositions || position == m_focus)
        return;
    updateSquare(m_focus);
    m_focus = position;
    updateSquare(m_focus);
    if (hasFocus())
        notifySquareFocused(this, m_focus);
}

double CardView::scale() const
{
    const double across = (width() - 2 * Margin) / CardWidth;
    const double down = (height() - 2 * Margin) / CardHeight;
    return std::max(1e-3, std::min(across, down));
}

QPointF CardView::cardOrigin() const
{
    const double s = scale();
    return {(width() - CardWidth * s) / 2, (height() - CardHeight * s) / 2};
}

QRectF CardView::cellRect(int column, int row) const
{
    const double side = CellSize * scale();
    return {cardOrigin() + QPointF(column * side, row * side), QSizeF(side, side)};
}

QRect CardView::squareRect(int position) const
{
    return cellRect(CardWords::columnOf(position), CardWords::rowOf(position) + 1).toAlignedRect();
}

int CardView::positionAt(QPointF point) const
{
    const double s = scale();
    const QPointF card = (point - cardOrigin()) / s;
    const int column = int(std::floor(card.x() / CellSize));
    const int row = int(std::floor(card.y() / CellSize)) - 1;
    if (column < 0 || column > 4 || row < 0 || row > 4)
        return 0;
    return CardWords::positionAt(column, row);
}

void CardView::updateSquare(int position)
{
    // The outline is one device pixel on the square's edge: take in its neighbours' edges.
    update(squareRect(position).adjusted(-1, -1, 1, 1));
}

QSize CardView::cardSize(double cardScale) const
{
    const ScreenMetrics metrics = ScreenMetrics::of(screen());
    return {int(std::ceil(CardWidth / metrics.TwipsPerPixelX * cardScale + 2 * Margin)),
            int(std::ceil(CardHeight / metrics.TwipsPerPixelY * cardScale + 2 * Margin))};
}

QSize CardView::sizeHint() const
{
    return cardSize(OpeningScale);
}

QSize CardView::minimumSizeHint() const
{
    // The card as large as on paper, so its texts are never smaller than printed.
    return cardSize(1);
}

void CardView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double s = scale();
    painter.translate(cardOrigin());
    painter.scale(s, s);
    m_surface.begin(&painter);
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < CardRows; ++row) {
            if (event->region().intersects(cellRect(column, row).toAlignedRect().adjusted(-1, -1, 1, 1)))
                paintSquare(painter, column, row);
        }
    }
    m_surface.begin(nullptr);
}

void CardView::paintSquare(QPainter &painter, int column, int row)
{
    const double pixel = 1.0 / scale(); // one pixel, in twips
    if (row == 0) {
        m_face.drawSquare(m_surface, column, row, 0, 0, pixel, pixel);
        return;
    }
    const int position = CardWords::positionAt(column, row - 1);
    const QRectF square(column * CellSize, row * CellSize, CellSize, CellSize);
    const bool onLine =
        std::any_of(m_lines.cbegin(), m_lines.cend(), [&](const BingoLine &line) { return line.contains(position); });
    // The marks go under a square's text, which stays black and readable on
    // them; over the FREE tile, which would hide them.
    const auto paintMarks = [&] {
        painter.save();
        if (onLine)
            painter.fillRect(square.adjusted(pixel, pixel, 0, 0), LineFillColour);
        if (isMarked(position)) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(DauberColour);
            painter.drawEllipse(square.center(), CellSize * 0.4, CellSize * 0.4);
        }
        painter.restore();
    };
    const bool tile = position == CentrePosition;
    if (!tile)
        paintMarks();
    m_face.drawSquare(m_surface, column, row, 0, 0, pixel, pixel);
    if (tile)
        paintMarks();

    painter.save();
    painter.setBrush(Qt::NoBrush);
    if (onLine) {
        QPen edge(LineEdgeColour, 3);
        edge.setCosmetic(true);
        painter.setPen(edge);
        painter.drawRect(square.adjusted(2.5 * pixel, 2.5 * pixel, -1.5 * pixel, -1.5 * pixel));
    }
    if (position == m_focus && hasFocus()) {
        // Just inside the outline, in the room the text never takes.
        QPen focus(FocusColour, 2, Qt::DashLine);
        focus.setCosmetic(true);
        painter.setPen(focus);
        painter.drawRect(square.adjusted(2 * pixel, 2 * pixel, -pixel, -pixel));
    }
    painter.restore();
}

void CardView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int position = positionAt(event->position());
    if (position == 0)
        return;
    setFocusPosition(position);
    toggle(position);
}

void CardView::keyPressEvent(QKeyEvent *event)
{
    const int column = CardWords::columnOf(m_focus);
    const int row = CardWords::rowOf(m_focus);
    const auto moveTo = [&](int toColumn, int toRow) {
        setFocusPosition(CardWords::positionAt(std::clamp(toColumn, 0, 4), std::clamp(toRow, 0, 4)));
    };
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left: moveTo(column - 1, row); break;
    case Qt::Key_Right: moveTo(column + 1, row); break;
    case Qt::Key_Up: moveTo(column, row - 1); break;
    case Qt::Key_Down: moveTo(column, row + 1); break;
    case Qt::Key_Space: toggle(m_focus); break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void CardView::focusInEvent(QFocusEvent *event)
{
    updateSquare(m_focus);
    QWidget::focusInEvent(event);
    // Qt reports the card itself as focused after this handler; the square follows it.
    QMetaObject::invokeMethod(this, [this] {
        if (hasFocus())
            notifySquareFocused(this, m_focus);
    }, Qt::QueuedConnection);
}

void CardView::focusOutEvent(QFocusEvent *event)
{
    updateSquare(m_focus);
    QWidget::focusOutEvent(event);
}
