#pragma once
// Screen readers announce a window by its role. A top-level QWidget reports
// itself as a plain client area ("filler" over AT-SPI); the program's windows
// report the role Window ("frame"), named by their title.

// Safe to call more than once; the first call registers the interface factory.
void announceProgramWindowsAsFrames();
