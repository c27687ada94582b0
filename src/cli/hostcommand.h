#pragma once
// A game hosted from the command line, for a machine with no screen: the
// address players open and its QR code on standard output, then a line for
// each player who joins and each BINGO, until Ctrl+C (or SIGTERM) ends the
// game.

#include <functional>

struct CommandLine;

// Creates the application object itself and calls `applicationMade` with it
// in place (to install the translations); returns the exit status: 0 when
// the game was ended, 1 when the list or the address could not be used.
int runHostCommand(const CommandLine &command, int &argc, char **argv, const std::function<void()> &applicationMade);
