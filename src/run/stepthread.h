#pragma once
// The thread of a run's blocking steps (opening the printer, sending a page,
// writing a file), each of which may wait for as long as another process
// does not answer. A step begins only once the one before it has returned,
// so a run never has two at once, and its end is reported on the owner's
// thread through the event loop: that thread never waits.
//
// The owner decides the thread's life. A dropped step is forgotten: it does
// not begin if it has not, and its end is never reported. Destroying the
// StepThread joins the thread when no step is running; a step still running
// (stuck in the print service) is left to end alone, so that nothing, the
// program's end included, waits for it. A step therefore owns all it
// touches, and the thread touches nothing of its owner once the owner is gone.

#include <QObject>

#include <exception>
#include <functional>
#include <memory>
#include <thread>

class StepThread
{
public:
    using Work = std::function<void()>;
    // Called on the owner's thread once the step has returned, with what it threw or null.
    using Ended = std::function<void(std::exception_ptr thrown)>;

    StepThread();
    ~StepThread();
    StepThread(const StepThread &) = delete;
    StepThread &operator=(const StepThread &) = delete;

    // Runs `work` on the thread once the step before it has returned; a step
    // given earlier that has not begun is dropped for it.
    void run(Work work, Ended ended);
    // Forgets the step given last.
    void drop();

private:
    struct Shared;
    static void serve(std::shared_ptr<Shared> shared);
    void reportEnd(quint64 step, std::exception_ptr thrown);

    QObject m_reports; // of the owner's thread: the ends of steps come to it
    std::shared_ptr<Shared> m_shared;
    std::thread m_thread; // started with the first step
    quint64 m_step = 0;   // the step given last
    Ended m_ended;
};
