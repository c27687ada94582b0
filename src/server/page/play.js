// The player's page: joins the game, shows the card, sends marks, and tells
// what the game says. Everything other people typed is shown as text.
'use strict';

const words = {
  en: { name: 'Your name', join: 'Join the game', connecting: 'Connecting…', reconnecting: 'Connection lost; reconnecting…',
        you: name => `Playing as ${name}`, yourBingo: 'BINGO! You have a line.', hasBingo: name => `${name} has BINGO!`,
        ended: 'The host has ended the game.', removed: 'The host has removed you from this game.',
        full: 'The game is full.', badName: 'Please type a name.', round: n => `Round ${n}: a new card.`,
        free: 'Free square', marked: 'marked', closed: 'The game is not open any more.' },
  de: { name: 'Dein Name', join: 'Mitspielen', connecting: 'Verbinde…', reconnecting: 'Verbindung unterbrochen; verbinde neu…',
        you: name => `Du spielst als ${name}`, yourBingo: 'BINGO! Du hast eine Reihe.', hasBingo: name => `${name} hat BINGO!`,
        ended: 'Die Spielleitung hat das Spiel beendet.', removed: 'Die Spielleitung hat dich aus dem Spiel genommen.',
        full: 'Das Spiel ist voll.', badName: 'Bitte gib einen Namen ein.', round: n => `Runde ${n}: eine neue Karte.`,
        free: 'Freies Feld', marked: 'markiert', closed: 'Das Spiel ist nicht mehr offen.' },
  fr: { name: 'Votre nom', join: 'Rejoindre la partie', connecting: 'Connexion…', reconnecting: 'Connexion perdue ; reconnexion…',
        you: name => `Vous jouez en tant que ${name}`, yourBingo: 'BINGO ! Vous avez une ligne.', hasBingo: name => `${name} a BINGO !`,
        ended: 'L’hôte a terminé la partie.', removed: 'L’hôte vous a retiré de la partie.',
        full: 'La partie est complète.', badName: 'Veuillez saisir un nom.', round: n => `Manche ${n} : une nouvelle carte.`,
        free: 'Case libre', marked: 'marquée', closed: 'La partie n’est plus ouverte.' },
};
const language = (navigator.languages || [navigator.language || 'en'])
  .map(tag => tag.slice(0, 2).toLowerCase()).find(tag => tag in words) || 'en';
const say = words[language];

const HEARTBEAT_MS = 25000;
const secret = new URLSearchParams(location.search).get('k') || '';
const tokenKey = 'quibbleton-token-' + secret;
const $ = id => document.getElementById(id);

let socket = null;
let heartbeat = null;
let retryDelay = 500;
let over = false;
let squares = [];
let round = 0;

function status(text) { $('status').textContent = text; }
function news(text, own) { $('news').textContent = text; $('news').classList.toggle('own', !!own); }

function send(message) {
  if (socket && socket.readyState === WebSocket.OPEN) socket.send(JSON.stringify(message));
}

function showJoin() {
  $('join').hidden = false;
  $('card').hidden = true;
  $('name').focus();
}

function drawCard(message) {
  const card = $('card');
  card.replaceChildren();
  for (const letter of 'BINGO') {
    const cell = document.createElement('div');
    cell.className = 'letter';
    cell.setAttribute('role', 'columnheader');
    cell.textContent = letter;
    card.append(cell);
  }
  squares = [];
  // Positions run column by column; the grid fills row by row.
  for (let row = 0; row < 5; ++row) {
    for (let column = 0; column < 5; ++column) {
      const position = column * 5 + row + 1;
      const button = document.createElement('button');
      button.type = 'button';
      button.dataset.square = position;
      if (position === 13) {
        button.className = 'free';
        button.textContent = 'FREE';
        button.setAttribute('aria-label', say.free);
        button.setAttribute('aria-pressed', 'true');
        button.setAttribute('aria-disabled', 'true');
      } else {
        button.textContent = message.squares[position - 1];
        button.setAttribute('aria-pressed', message.marks[position - 1] ? 'true' : 'false');
        button.addEventListener('click', () => {
          const marked = button.getAttribute('aria-pressed') !== 'true';
          button.setAttribute('aria-pressed', marked ? 'true' : 'false');
          send({ type: 'mark', square: position, marked });
        });
      }
      button.addEventListener('keydown', event => moveFocus(event, row, column));
      squares[position] = button;
      card.append(button);
    }
  }
  card.hidden = false;
  $('join').hidden = true;
  fitSquares();
}

function moveFocus(event, row, column) {
  const step = { ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1] }[event.key];
  if (!step) return;
  event.preventDefault();
  const r = Math.min(4, Math.max(0, row + step[0]));
  const c = Math.min(4, Math.max(0, column + step[1]));
  squares[c * 5 + r + 1].focus();
}

// A phrase too long for its square steps its font down until it fits.
function fitSquares() {
  for (const button of squares) {
    if (!button || button.classList.contains('free')) continue;
    button.style.fontSize = '';
    let size = parseFloat(getComputedStyle(button).fontSize);
    while (size > 7 && (button.scrollHeight > button.clientHeight || button.scrollWidth > button.clientWidth)) {
      size -= 0.5;
      button.style.fontSize = size + 'px';
    }
  }
}

function highlight(line) {
  for (const position of line) if (squares[position]) squares[position].classList.add('line');
}

function received(message) {
  switch (message.type) {
  case 'card':
    localStorage.setItem(tokenKey, message.token);
    if (round && message.round !== round) news(say.round(message.round));
    round = message.round;
    $('who').textContent = say.you(message.name);
    status('');
    drawCard(message);
    break;
  case 'marked':
    if (squares[message.square]) squares[message.square].setAttribute('aria-pressed', message.marked ? 'true' : 'false');
    break;
  case 'bingo':
    if (message.own) { news(say.yourBingo, true); highlight(message.squares); }
    else news(say.hasBingo(message.name));
    break;
  case 'refused':
    if (message.reason === 'unknown') { localStorage.removeItem(tokenKey); showJoin(); }
    else if (message.reason === 'name') { status(say.badName); showJoin(); }
    else if (message.reason === 'full') { status(say.full); }
    else if (message.reason === 'removed') { finish(say.removed); }
    else finish(say.ended);
    break;
  case 'removed': localStorage.removeItem(tokenKey); finish(say.removed); break;
  case 'ended': finish(say.ended); break;
  }
}

function finish(text) {
  over = true;
  status(text);
  $('join').hidden = true;
  for (const button of squares) if (button) button.disabled = true;
  if (socket) socket.close();
}

function connect() {
  status(socket ? say.reconnecting : say.connecting);
  const scheme = location.protocol === 'https:' ? 'wss:' : 'ws:';
  socket = new WebSocket(`${scheme}//${location.host}/ws?k=${encodeURIComponent(secret)}`);
  socket.addEventListener('open', () => {
    retryDelay = 500;
    const token = localStorage.getItem(tokenKey);
    if (token) send({ type: 'rejoin', token });
    else { status(''); showJoin(); }
    clearInterval(heartbeat);
    heartbeat = setInterval(() => send({ type: 'ping' }), HEARTBEAT_MS);
  });
  socket.addEventListener('message', event => {
    try { received(JSON.parse(event.data)); } catch (error) { /* a message of another version: nothing to show */ }
  });
  socket.addEventListener('close', () => {
    clearInterval(heartbeat);
    if (over) return;
    status(say.reconnecting);
    setTimeout(connect, retryDelay);
    retryDelay = Math.min(retryDelay * 2, 10000);
  });
}

document.addEventListener('DOMContentLoaded', () => {
  document.documentElement.lang = language;
  $('nameLabel').textContent = say.name;
  $('joinButton').textContent = say.join;
  $('join').addEventListener('submit', event => {
    event.preventDefault();
    send({ type: 'join', name: $('name').value.slice(0, 40) });
  });
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'visible' && !over && socket && socket.readyState > WebSocket.OPEN) connect();
  });
  window.addEventListener('resize', fitSquares);
  connect();
});
