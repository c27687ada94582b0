#pragma once
// Making sheets from the command line, without a window: the list is read,
// checked for enough phrases, and the sheets are saved as a PDF file or
// printed on the default printer. Runs on Qt's offscreen platform, so no
// display is needed.

#include <functional>

struct CommandLine;

// Creates the application object itself and calls `applicationMade` with it
// in place (to install the translations); returns the exit status. Failures
// go to standard error as one line each.
int runSheetsCommand(const CommandLine &command, int &argc, char **argv,
                     const std::function<void()> &applicationMade);

// What runSheetsCommand does once the application object exists: the
// sheets, from the list to the file or the printer, drawn with the same
// random generator (cardRandom) as the window's.
int makeSheets(const CommandLine &command);
