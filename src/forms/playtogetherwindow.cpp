/*
 * Builds the host's play-together window around a GameServer. The server's signals rebuild the
 * players list and put each BINGO call on top. Choosing an address listens on it and redraws the
 * join code. The buttons start rounds, remove players, close the window or emit a request for
 * paper cards. Paper cards are checked by number in one separate window that is reused between
 * checks, and every close ends the server's game.
 */
#include "forms/playtogetherwindow.h"
#include "forms/cardview.h"
#include "forms/joincodeview.h"

#include "server/gameserver.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The player's id in the players list, for removing the chosen one.
constexpr int PlayerIdRole = Qt::UserRole + 1;

// Names a winning line: rows by number from 1, columns by the letter of BINGO at their index
// (index 0 gives column B), and diagonals without a number.
QString lineName(const BingoLine &line)
{
    switch (line.kind) {
    case BingoLine::Kind::Row: return PlayTogetherWindow::tr("row %1").arg(line.index + 1);
    case BingoLine::Kind::Column: return PlayTogetherWindow::tr("column %1").arg(QChar(u"BINGO"[line.index]));
    case BingoLine::Kind::Diagonal: return PlayTogetherWindow::tr("diagonal");
    }
    // Reached only if kind holds a value outside the three cases above.
    return {};
}

} // namespace

// Every child is created in the initialiser list, so the layout code below only arranges them.
PlayTogetherWindow::PlayTogetherWindow(BingoGame game, const QList<QHostAddress> &offered, QWidget *parent)
    : QWidget(parent, Qt::Window), m_server(new GameServer(std::move(game), {}, this)), m_offered(offered),
      imgJoinCode(new JoinCodeView(this)), lblJoinAddress(new QLabel(this)), cboAddress(new QComboBox(this)),
      lstPlayers(new QTreeWidget(this)), lstBingos(new QListWidget(this)),
      btnNewRound(new QPushButton(tr("&New round"), this)), btnRemovePlayer(new QPushButton(tr("&Remove player"), this)),
      btnEndGame(new QPushButton(tr("&End game"), this)),
      btnPrintPaperCards(new QPushButton(tr("Pr&int cards"), this)),
      btnSavePaperCards(new QPushButton(tr("&Save cards as PDF…"), this)), txtCardNumber(new QSpinBox(this)),
      btnCheckCard(new QPushButton(tr("Chec&k card"), this)), lblPaperCard(new QLabel(this))
{
    setObjectName(QStringLiteral("frmPlayTogether"));
    // Deleted on close; the dealer from paperCardDealer can outlive the window and checks its
    // QPointer before each card.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Play together"));
    imgJoinCode->setObjectName(QStringLiteral("imgJoinCode"));
    lblJoinAddress->setObjectName(QStringLiteral("lblJoinAddress"));
    cboAddress->setObjectName(QStringLiteral("cboAddress"));
    lstPlayers->setObjectName(QStringLiteral("lstPlayers"));
    lstBingos->setObjectName(QStringLiteral("lstBingos"));
    btnNewRound->setObjectName(QStringLiteral("btnNewRound"));
    btnRemovePlayer->setObjectName(QStringLiteral("btnRemovePlayer"));
    btnEndGame->setObjectName(QStringLiteral("btnEndGame"));
    btnPrintPaperCards->setObjectName(QStringLiteral("btnPrintPaperCards"));
    btnSavePaperCards->setObjectName(QStringLiteral("btnSavePaperCards"));
    txtCardNumber->setObjectName(QStringLiteral("txtCardNumber"));
    btnCheckCard->setObjectName(QStringLiteral("btnCheckCard"));
    lblPaperCard->setObjectName(QStringLiteral("lblPaperCard"));

    // The address can be selected and copied for players who type it instead of scanning.
    lblJoinAddress->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lblJoinAddress->setAlignment(Qt::AlignCenter);
    QFont large = lblJoinAddress->font();
    // Half as large again as the default font, e.g. 10 pt becomes 15 pt.
    large.setPointSizeF(large.pointSizeF() * 1.5);
    lblJoinAddress->setFont(large);
    imgJoinCode->setAccessibleName(tr("Join code"));
    // Combo indices follow m_offered's order, which serveOn relies on when it looks an index up.
    for (const QHostAddress &address : offered)
        cboAddress->addItem(address.toString());
    cboAddress->setAccessibleName(tr("Address"));
    lstPlayers->setHeaderLabels({tr("Player"), tr("Best line")});
    lstPlayers->setRootIsDecorated(false);
    // Only the player column stretches; the best-line column keeps its own width.
    lstPlayers->header()->setStretchLastSection(false);
    lstPlayers->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    lstPlayers->setAccessibleName(tr("Players"));
    lstBingos->setAccessibleName(tr("BINGO calls"));
    lstBingos->setWordWrap(true);

    auto *addressRow = new QHBoxLayout;
    auto *addressLabel = new QLabel(tr("&Address:"), this);
    addressLabel->setBuddy(cboAddress);
    addressRow->addWidget(addressLabel);
    addressRow->addWidget(cboAddress, 1);
    auto *join = new QVBoxLayout;
    join->addWidget(imgJoinCode, 1);
    join->addWidget(lblJoinAddress);
    join->addLayout(addressRow);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnNewRound);
    buttons->addWidget(btnRemovePlayer);
    buttons->addStretch(1);
    buttons->addWidget(btnEndGame);
    auto *players = new QVBoxLayout;
    auto *playersLabel = new QLabel(tr("Players:"), this);
    playersLabel->setBuddy(lstPlayers);
    players->addWidget(playersLabel);
    // Of the spare height, the players take two shares and the calls list one.
    players->addWidget(lstPlayers, 2);
    auto *bingosLabel = new QLabel(tr("BINGO:"), this);
    bingosLabel->setBuddy(lstBingos);
    players->addWidget(bingosLabel);
    players->addWidget(lstBingos, 1);
    players->addLayout(buttons);

    auto *paper = new QGroupBox(tr("Paper cards"), this);
    auto *paperLayout = new QGridLayout(paper);
    paperLayout->addWidget(btnPrintPaperCards, 0, 0);
    paperLayout->addWidget(btnSavePaperCards, 0, 1, 1, 2);
    auto *numberLabel = new QLabel(tr("Card n&umber:"), paper);
    numberLabel->setBuddy(txtCardNumber);
    // Numbers 1 to 99999 can be checked; a number that was never printed is reported in the label.
    txtCardNumber->setRange(1, 99999);
    txtCardNumber->setAccessibleName(tr("Card number"));
    paperLayout->addWidget(numberLabel, 1, 0);
    paperLayout->addWidget(txtCardNumber, 1, 1);
    paperLayout->addWidget(btnCheckCard, 1, 2);
    lblPaperCard->setWordWrap(true);
    paperLayout->addWidget(lblPaperCard, 2, 0, 1, 3);
    players->addWidget(paper);

    auto *layout = new QHBoxLayout(this);
    // The join code side gets three fifths of the width and the players side two fifths.
    layout->addLayout(join, 3);
    layout->addLayout(players, 2);

    connect(m_server, &GameServer::playersChanged, this, &PlayTogetherWindow::showPlayers);
    connect(m_server, &GameServer::bingoCalled, this, &PlayTogetherWindow::showCall);
    connect(cboAddress, &QComboBox::currentIndexChanged, this, &PlayTogetherWindow::serveOn);
    // The old calls are cleared before the server starts the new round, so only this round's calls
    // stay listed.
    connect(btnNewRound, &QPushButton::clicked, this, [this] {
        lstBingos->clear();
        m_server->newRound();
    });
    connect(btnRemovePlayer, &QPushButton::clicked, this, &PlayTogetherWindow::removeSelectedPlayer);
    connect(btnEndGame, &QPushButton::clicked, this, &PlayTogetherWindow::close);
    // Remove works only while a player row is current; it starts disabled because no row is
    // current yet.
    connect(lstPlayers, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current) { btnRemovePlayer->setEnabled(current != nullptr); });
    btnRemovePlayer->setEnabled(false);
    connect(btnPrintPaperCards, &QPushButton::clicked, this, &PlayTogetherWindow::printPaperCardsRequested);
    connect(btnSavePaperCards, &QPushButton::clicked, this, &PlayTogetherWindow::savePaperCardsRequested);
    connect(btnCheckCard, &QPushButton::clicked, this, &PlayTogetherWindow::showPaperCard);
    // editingFinished also fires when the field loses focus; the focus check keeps that from
    // opening a card, so only Enter does.
    connect(txtCardNumber, &QSpinBox::editingFinished, this, [this] {
        if (txtCardNumber->hasFocus())
            showPaperCard(); // Enter in the field
    });

    // Serves on the first offered address; with none offered, index 0 is out of range and the
    // no-address message shows.
    serveOn(0);
    showPlayers();
    resize(960, 640);
}

PlayTogetherWindow::~PlayTogetherWindow() = default;

// Shows the join URL and its QR code once the server listens on the chosen address. An index
// outside m_offered, such as -1 from an empty combo box, or a failed listen puts the reason in the
// label and gives the code view an empty address.
void PlayTogetherWindow::serveOn(int offeredIndex)
{
    if (offeredIndex < 0 || offeredIndex >= m_offered.size()) {
        lblJoinAddress->setText(tr("This computer has no network address for the players to reach."));
        imgJoinCode->setAddress({});
        return;
    }
    if (!m_server->listen(m_offered.at(offeredIndex))) {
        lblJoinAddress->setText(tr("The game cannot be served on %1: %2")
                                    .arg(m_offered.at(offeredIndex).toString(), m_server->errorString()));
        imgJoinCode->setAddress({});
        return;
    }
    const QString address = m_server->joinUrl().toString();
    lblJoinAddress->setText(address);
    imgJoinCode->setAddress(address.toUtf8());
}

void PlayTogetherWindow::showPlayers()
{
    // Remembers the current player's id before clear deletes the items, so the same player is
    // selected again below; it is 0 when no row is current.
    const PlayerId chosen = lstPlayers->currentItem() ? lstPlayers->currentItem()->data(0, PlayerIdRole).toInt() : 0;
    lstPlayers->clear();
    const BingoGame &game = m_server->game();
    for (const PlayerId id : game.players()) {
        // Best line reads how many squares of a line the player has, e.g. "3 of 5".
        auto *item = new QTreeWidgetItem(lstPlayers, {game.player(id)->name, tr("%1 of 5").arg(game.bestLine(id))});
        item->setData(0, PlayerIdRole, id);
        item->setTextAlignment(1, Qt::AlignCenter);
        if (id == chosen)
            lstPlayers->setCurrentItem(item);
    }
    // %n picks the plural form from the player count.
    setWindowTitle(tr("Play together: %n players", nullptr, int(game.players().size())));
}

void PlayTogetherWindow::showCall(const BingoCall &call)
{
    // A call whose player the game no longer knows is not listed.
    const GamePlayer *player = m_server->game().player(call.player);
    if (!player)
        return;
    QStringList phrases;
    // Empty phrases are shown as FREE.
    for (const QString &phrase : call.phrases)
        phrases.append(phrase.isEmpty() ? tr("FREE") : phrase);
    auto *item = new QListWidgetItem(tr("%1 has BINGO (%2): %3").arg(player->name, lineName(call.line), phrases.join(QStringLiteral(" · "))));
    QFont bold = item->font();
    bold.setBold(true);
    item->setFont(bold);
    // Inserted at row 0, so the newest call is on top.
    lstBingos->insertItem(0, item);
}

void PlayTogetherWindow::removeSelectedPlayer()
{
    // Does nothing when no row is current.
    if (QTreeWidgetItem *item = lstPlayers->currentItem())
        m_server->removePlayer(item->data(0, PlayerIdRole).toInt());
}

// The dealer captures the server through a QPointer, not this window. Once the server is gone or
// its game has ended, it returns nullopt. Otherwise each call adds a paper card on the server and
// labels it with that card's number.
CardDealer PlayTogetherWindow::paperCardDealer() const
{
    return [server = QPointer<GameServer>(m_server)]() -> std::optional<DealtCard> {
        if (!server || server->game().ended())
            return std::nullopt;
        const PaperCard &card = server->addPaperCard();
        return DealtCard{card.card, tr("Card %1").arg(card.number)};
    };
}

void PlayTogetherWindow::showPaperCard()
{
    // Looks the number up among this game's paper cards; an unknown number only updates the label.
    const int number = txtCardNumber->value();
    const std::optional<PaperCard> card = m_server->game().paperCard(number);
    if (!card) {
        lblPaperCard->setText(tr("No card %1 has been printed for this game.").arg(number));
        return;
    }
    // The printing round is named only when it differs from the current round.
    lblPaperCard->setText(card->round == m_server->game().round()
                              ? tr("Card %1 is shown: mark the squares the player calls.").arg(number)
                              : tr("Card %1, printed in round %2, is shown: mark the squares the player calls.")
                                    .arg(number)
                                    .arg(card->round));
    // The card as printed, large enough to read every phrase; the host's
    // marks show the line the player claims.
    if (!m_paperCard) {
        // Created once and held in a QPointer. When the user closes it, WA_DeleteOnClose deletes
        // it, the pointer goes null, and the next check builds a new window.
        m_paperCard = new QWidget(this, Qt::Window);
        m_paperCard->setObjectName(QStringLiteral("frmPaperCard"));
        m_paperCard->setAttribute(Qt::WA_DeleteOnClose);
        auto *view = new CardView(m_paperCard);
        view->setObjectName(QStringLiteral("cardPaperCard"));
        (new QVBoxLayout(m_paperCard))->addWidget(view);
        m_paperCard->resize(m_paperCard->sizeHint());
    }
    // Checking card 7 after card 3 reuses the same window and replaces the card shown in its
    // CardView.
    m_paperCard->findChild<CardView *>()->deal(card->card);
    m_paperCard->setWindowTitle(tr("Card %1").arg(number));
    // raise brings a window that is already open to the front.
    m_paperCard->show();
    m_paperCard->raise();
}

void PlayTogetherWindow::closeEvent(QCloseEvent *event)
{
    // Ends the game on every close, including the End game button, which calls close.
    m_server->endGame();
    QWidget::closeEvent(event);
}
