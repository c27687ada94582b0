#pragma once
// What one game's server grants each client. The server is open to anyone on
// the meeting's network, so each limit keeps one misbehaving client from
// starving the others or the host's window; each default says why it is
// that large.

#include <chrono>

struct ServerLimits
{
    // One client address (a phone, a laptop with a few tabs, a reload while
    // the old connection is still closing) needs a handful of connections.
    int connectionsPerAddress = 8;
    // A page sends a message when its player taps a square: 20 a second is
    // more than any thumb, and little for the host's event loop.
    int messagesPerSecond = 20;
    // A browser's request headers are well under 8 KB; a larger header is
    // not a browser of a player.
    int requestHeaderBytes = 8 * 1024;
    // A request's headers arrive at once on a local network; a client that
    // sends them slowly only holds a connection open.
    std::chrono::milliseconds requestHeaderTime{10'000};
    // The page says it is there every 25 s; a connection silent for more than
    // twice that is gone (a phone asleep, a closed lid) and is closed. The
    // player comes back to the same card with their token.
    std::chrono::milliseconds silence{60'000};
};
