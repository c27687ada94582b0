#pragma once
// What lets a player come back to their card after a reload or a phone's
// sleep: a secret the browser keeps. It must not be guessable by the other
// players on the network, so it is drawn from the system's entropy source,
// never from the cards' generator.

#include <QByteArray>

// 128 bits: out of reach of guessing over a network.
inline constexpr int PlayerTokenBytes = 16;

// A fresh token, as URL-safe base64 without padding (22 characters).
QByteArray NewPlayerToken();
