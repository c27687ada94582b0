#include "run/stepthread.h"

#include <condition_variable>
#include <mutex>
#include <utility>

// What the thread and its owner share; the thread keeps it alive as long as it runs.
struct StepThread::Shared
{
    std::mutex mutex;
    std::condition_variable changed;
    Work next;            // given, not begun
    quint64 nextStep = 0;
    bool running = false; // a step runs, or what it held is being let go
    // Set by the owner's end, after which `reports` and `owner` are never touched.
    bool ownerGone = false;
    QObject *reports = nullptr;
    StepThread *owner = nullptr;
};

StepThread::StepThread() : m_shared(std::make_shared<Shared>())
{
    m_shared->reports = &m_reports;
    m_shared->owner = this;
}

StepThread::~StepThread()
{
    Work notBegun;
    bool running = false;
    {
        const std::lock_guard lock(m_shared->mutex);
        m_shared->ownerGone = true;
        notBegun = std::exchange(m_shared->next, {});
        running = m_shared->running;
    }
    m_shared->changed.notify_all();
    if (!m_thread.joinable())
        return;
    // An idle thread ends at once; a running step is not waited for.
    if (running)
        m_thread.detach();
    else
        m_thread.join();
}

void StepThread::run(Work work, Ended ended)
{
    m_ended = std::move(ended);
    Work dropped;
    {
        const std::lock_guard lock(m_shared->mutex);
        dropped = std::exchange(m_shared->next, std::move(work));
        m_shared->nextStep = ++m_step;
    }
    m_shared->changed.notify_all();
    if (!m_thread.joinable())
        m_thread = std::thread(&StepThread::serve, m_shared);
}

void StepThread::drop()
{
    ++m_step;
    m_ended = nullptr;
    Work dropped;
    const std::lock_guard lock(m_shared->mutex);
    dropped = std::exchange(m_shared->next, {});
}

void StepThread::reportEnd(quint64 step, std::exception_ptr thrown)
{
    if (step != m_step || !m_ended)
        return; // dropped after it ended
    std::exchange(m_ended, {})(std::move(thrown));
}

void StepThread::serve(std::shared_ptr<Shared> shared)
{
    std::unique_lock lock(shared->mutex);
    for (;;) {
        shared->changed.wait(lock, [&] { return shared->next || shared->ownerGone; });
        if (!shared->next)
            return;
        Work work = std::exchange(shared->next, {});
        const quint64 step = shared->nextStep;
        shared->running = true;
        lock.unlock();
        std::exception_ptr thrown;
        try {
            work();
        } catch (...) {
            thrown = std::current_exception();
        }
        work = nullptr; // what the step held goes here, on this thread
        lock.lock();
        shared->running = false;
        // Under the lock: the owner, and so `reports`, cannot go meanwhile.
        if (!shared->ownerGone) {
            QMetaObject::invokeMethod(
                shared->reports,
                [owner = shared->owner, step, thrown] { owner->reportEnd(step, thrown); },
                Qt::QueuedConnection);
        }
    }
}
