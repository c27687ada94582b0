#pragma once
// Work that may block for as long as another process does not answer (the
// print service), run on a thread of its own and reported back as a QFuture:
// a QFutureWatcher tells the caller's thread when it is done, so that thread
// never waits. The thread is detached: work given up on finishes alone, and
// what it returns or throws goes nowhere. The work must own all it touches.

#include <QFuture>
#include <QPromise>

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>

// The threads of runOffThread not yet ended. A thread that ends while the
// process is ending races Qt's own clean-up (its thread storage is gone):
// a program about to end waits for them, up to a limit, since one may be
// stuck in the print service for good.
class OffThreads
{
public:
    static OffThreads &all()
    {
        static OffThreads threads;
        return threads;
    }
    void started()
    {
        const std::lock_guard lock(m_mutex);
        ++m_running;
    }
    void ended()
    {
        const std::lock_guard lock(m_mutex);
        --m_running;
        m_changed.notify_all();
    }
    // True when none is left running within `limit`.
    bool waitForAll(std::chrono::milliseconds limit)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, limit, [this] { return m_running == 0; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_running = 0;
};

template<typename Work>
auto runOffThread(Work work) -> QFuture<std::invoke_result_t<Work>>
{
    using Result = std::invoke_result_t<Work>;
    QPromise<Result> promise;
    QFuture<Result> future = promise.future();
    promise.start();
    OffThreads::all().started();
    std::thread([promise = std::move(promise), work = std::move(work)]() mutable {
        try {
            if constexpr (std::is_void_v<Result>) {
                work();
            } else {
                promise.addResult(work());
            }
        } catch (...) {
            promise.setException(std::current_exception());
        }
        promise.finish();
        // What the work holds goes before the thread is counted out.
        { auto done = std::move(work); }
        OffThreads::all().ended();
    }).detach();
    return future;
}
