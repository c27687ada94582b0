#pragma once
// Work that may block for as long as another process does not answer (the
// print service), run on a thread of its own and reported back as a QFuture:
// a QFutureWatcher tells the caller's thread when it is done, so that thread
// never waits. Work given up on finishes alone, and what it returns or
// throws goes nowhere; the thread is joined once it has ended (OffThreads).
// The work must own all it touches.

#include <QFuture>
#include <QPromise>

#include <chrono>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <thread>
#include <vector>
#include <type_traits>
#include <utility>

// The threads of runOffThread. A thread that ends while the process is
// ending races Qt's own clean-up (its thread storage is gone), so a program
// about to end joins those whose work is done, and waits a little for the
// others, not long: one may be stuck in the print service for good. Ended
// threads are also joined whenever another starts, so none is kept.
class OffThreads
{
public:
    static OffThreads &all()
    {
        static OffThreads threads;
        return threads;
    }
    ~OffThreads()
    {
        const std::lock_guard lock(m_mutex);
        settle();
        for (auto &[id, thread] : m_threads)
            thread.detach();
    }

    template<typename Body>
    void start(Body body)
    {
        const std::lock_guard lock(m_mutex);
        settle();
        const quint64 id = ++m_lastId;
        m_threads.emplace(id, std::thread([this, id, body = std::move(body)]() mutable {
            {
                Body ending = std::move(body);
                ending();
            } // what the work held goes here, on this thread
            const std::lock_guard lock(m_mutex);
            m_ended.push_back(id);
            m_changed.notify_all();
        }));
    }

    // Joins every thread within `limit`; true when none is left running.
    bool waitForAll(std::chrono::milliseconds limit)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, limit, [this] { return m_ended.size() == m_threads.size(); });
        settle();
        return m_threads.empty();
    }

private:
    // Joins the threads that have ended; each is past its last lock by then.
    void settle()
    {
        std::vector<quint64> ended;
        ended.swap(m_ended);
        for (const quint64 id : ended) {
            const auto found = m_threads.find(id);
            if (found == m_threads.end())
                continue;
            m_mutex.unlock();
            found->second.join();
            m_mutex.lock();
            m_threads.erase(found);
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<quint64, std::thread> m_threads;
    std::vector<quint64> m_ended;
    quint64 m_lastId = 0;
};

template<typename Work>
auto runOffThread(Work work) -> QFuture<std::invoke_result_t<Work>>
{
    using Result = std::invoke_result_t<Work>;
    QPromise<Result> promise;
    QFuture<Result> future = promise.future();
    promise.start();
    OffThreads::all().start([promise = std::move(promise), work = std::move(work)]() mutable {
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
    });
    return future;
}
