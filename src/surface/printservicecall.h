#pragma once
// Talking to the print service without freezing the window. A call into CUPS
// (through libcups or Qt's print support) blocks for as long as the service
// does not answer; here it runs on a thread of its own while this thread
// goes on handling its events, so windows repaint and a Cancel button works.
// A call that takes longer than the time-out fails the sheet with the reason;
// it is left to finish alone and what it returns is dropped.

#include "surface/drawsurface.h"

#include <chrono>
#include <functional>
#include <future>
#include <memory>

inline constexpr std::chrono::milliseconds PrintServiceTimeout{15000};

// Handles this thread's events until `ready` is or `timeout` has passed;
// false on time-out.
bool waitHandlingEvents(const std::function<bool()> &ready, std::chrono::milliseconds timeout);

// The reason given when the service does not answer within the time-out.
QString printServiceNotAnswering();

// Runs `work` on its own thread and gives back its result or throws what it
// threw; throws SurfaceError(printServiceNotAnswering()) on time-out.
template<typename Result>
Result callPrintService(std::function<Result()> work, std::chrono::milliseconds timeout = PrintServiceTimeout)
{
    std::packaged_task<Result()> task(std::move(work));
    std::future<Result> result = task.get_future();
    std::thread(std::move(task)).detach(); // the task owns all it needs: nothing here is shared
    const bool done = waitHandlingEvents(
        [&result] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, timeout);
    if (!done)
        throw SurfaceError(printServiceNotAnswering());
    return result.get();
}
