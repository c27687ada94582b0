/*
 * Runs one player's bingo card window. It deals a card filled from the buzzword list, places
 * itself beside its parent or a step from the last card, and handles N for a new card and Esc to
 * close. The CardView's linesChanged signal shows or hides the BINGO banner. A new card is refused
 * for a short list, and when the current card has marks it needs a yes first.
 */
#include "forms/playwindow.h"

#include "cards/fillcard.h"
#include "forms/bingobanner.h"
#include "forms/cardview.h"
#include "forms/centeragain.h"
#include "forms/dialogs.h"
#include "forms/playplacement.h"
#include "forms/shortlistrefusal.h"
#include "forms/windowaccessible.h"
#include "list/buzzwordlist.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <optional>

namespace {
// Qt keeps the first accessible interface it makes for a widget: the window's
// role must be known before the window exists.
QWidget *withWindowAccessibility(QWidget *parent)
{
    // Called from the constructor's initialiser list, before the QWidget base is built, which is
    // the order the comment above needs.
    announceProgramWindowsAsFrames();
    return parent;
}
} // namespace

PlayWindow::PlayWindow(const BuzzwordList &list, Dialogs &dialogs, QWidget *parent, const QWidget *lastCard)
    : QWidget(withWindowAccessibility(parent), Qt::Window), m_list(list), m_dialogs(dialogs), m_card(new CardView(this)),
      m_banner(new BingoBanner(this)), m_lastCard(lastCard)
{
    setObjectName(QStringLiteral("frmBingo"));
    setWindowTitle(tr("Quibbleton Bingo"));
    setAttribute(Qt::WA_DeleteOnClose);
    if (parent)
        setWindowIcon(parent->windowIcon());
    // White background whatever the desktop theme; autoFillBackground makes the widget paint it.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_card, 1);
    layout->addWidget(m_banner);
    // The keys, in one quiet line, so a first game needs no guessing.
    auto *keys = new QLabel(tr("Click or Space marks · N new card · Esc closes"), this);
    keys->setObjectName(QStringLiteral("lblKeys"));
    keys->setAlignment(Qt::AlignCenter);
    keys->setContentsMargins(0, 2, 0, 4);
    QPalette quiet = keys->palette();
    quiet.setColor(QPalette::WindowText, QColor(0x59, 0x59, 0x59)); // 7:1 on white, still readable
    keys->setPalette(quiet);
    layout->addWidget(keys);
    connect(m_card, &CardView::linesChanged, this, &PlayWindow::linesChanged);

    // Opens at its preferred size, capped at 90% of the screen's usable area, e.g. a 2000×1200
    // hint on a 1920×1040 area becomes 1728×936.
    QSize opening = sizeHint();
    if (const QScreen *shown = screen())
        opening = opening.boundedTo(shown->availableGeometry().size() * 9 / 10);
    // Focus starts on the card, so keys reach it without a click.
    m_card->setFocus();
    deal();
    // Placed at the size it opens with, the first card's texts laid out.
    layout->activate();
    // Never smaller than the minimum size hint, even when the 90% cap is below it.
    resize(opening.expandedTo(minimumSizeHint()));
    placeOnScreen();
    // The window manager frames the window only once it is shown.
    centerAgainWhenFramed(*this, [this] { placeOnScreen(); });
}

void PlayWindow::placeOnScreen()
{
    // Placement needs a parent window and its screen; without them the window stays where Qt puts
    // it.
    const QWidget *over = parentWidget();
    if (!over)
        return;
    const QScreen *shown = over->screen();
    if (!shown)
        return;
    std::optional<QRect> lastCard;
    // A hidden last card is not followed, so the next card goes beside the main window again.
    if (m_lastCard && m_lastCard->isVisible())
        lastCard = m_lastCard->frameGeometry();
    move(PlacePlayWindow(frameGeometry().size(), over->frameGeometry(), lastCard, shown->availableGeometry()));
}

void PlayWindow::deal()
{
    CardWords words;
    FillCard(words, m_list.entries());
    m_card->deal(words);
    m_banner->hide();
}

void PlayWindow::dealNewCard()
{
    // A short list has already shown its own messages, so the deal just stops.
    if (RefuseShortList(m_list, m_dialogs, this))
        return;
    // An unmarked card loses nothing, so it is replaced without asking.
    if (!m_card->anyMarked()) {
        deal();
        return;
    }
    Question question{tr("Quibbleton Bingo"), tr("Deal a new card?\nThe marks on this card will be lost."), {},
                      Question::Icon::Question, Question::Buttons::YesNo, Question::Answer::No};
    question.over = this;
    // The answer can come after the window has closed; the QPointer then makes the callback do
    // nothing. No is the default answer.
    m_dialogs.message(question, [window = QPointer(this)](Question::Answer answer) {
        if (window && answer == Question::Answer::Yes)
            window->deal();
    });
}

void PlayWindow::linesChanged(int added)
{
    // The banner hides once no line is complete and announces only when lines were added; with
    // added at 0 and a line still complete, it stays as it is.
    if (m_card->lines().isEmpty())
        m_banner->hide();
    else if (added > 0)
        m_banner->announce();
}

void PlayWindow::keyPressEvent(QKeyEvent *event)
{
    // Any modifier other than the keypad flag passes the key on, so Ctrl+N is not taken as N,
    // while keypad keys count as plain.
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_N: dealNewCard(); break;
    case Qt::Key_Escape: close(); break;
    // Other keys go to the base class unaccepted, so they can propagate to the parent.
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}
