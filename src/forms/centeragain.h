#pragma once
// The start-up centring runs before the window is first shown, when the
// window system knows only its inner size. On X11 the window manager adds
// its frame after the window is mapped; once the outer size differs from
// the one the window was centred by, it is centred once more, by its outer
// size. (On Wayland the compositor places windows; nothing is done there.)

#include <functional>

class QWidget;

// Watches `window` until its frame is known, then calls `centre` once.
void centerAgainWhenFramed(QWidget &window, std::function<void()> centre);
