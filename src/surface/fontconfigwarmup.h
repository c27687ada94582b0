#pragma once
// Fontconfig's configuration and font caches loaded on a thread of its own
// while the application object starts. Every Qt program loads them on its
// main thread when it first needs a font, which takes longer than anything
// else before its window shows; loaded beside the rest of the start-up, they
// are ready by the time the window asks for its first font. Fontconfig is
// thread-safe, and a lookup that comes early loads them itself as before.

#include <thread>

class FontconfigWarmUp
{
public:
    FontconfigWarmUp();
    // Waits for the thread: nothing is left running.
    ~FontconfigWarmUp() = default;

private:
    std::jthread m_thread;
};
