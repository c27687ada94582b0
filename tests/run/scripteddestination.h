#pragma once
// A stand-in destination for tests of SheetRun: each sheet's steps return,
// throw or block as the test's cue for that sheet says, and a StepLog,
// shared with the test and with steps still running on the run's step
// thread, records what began and ended there.

#include "run/sheetdestination.h"

#include <QStringList>

#include <condition_variable>
#include <memory>
#include <mutex>

// What the steps did, from any thread. Blocked steps wait at one gate until
// the test releases it; it stays open then.
class StepLog
{
public:
    void release();
    // Steps waiting at the gate now.
    int blocked() const;
    // Blocking steps begun and not yet returned.
    int running() const;
    // "open 1", "draw 1", "send 1": each step as it began, in order.
    QStringList began() const;
    // The most blocking steps that ran at once.
    int mostAtOnce() const;

    // For the steps: `step` began (a blocking one until its end()).
    void begin(const QString &step, bool blocking = true);
    void end();
    void waitAtGate();

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_gate;
    bool m_released = false;
    int m_blocked = 0;
    int m_running = 0;
    int m_mostAtOnce = 0;
    QStringList m_began;
};

class ScriptedDestination : public SheetDestination
{
public:
    // One cue a sheet, beyond the last "sent":
    //   sent                   every step returns
    //   openFails, drawFails, sendFails, sendThrowsAny
    //                          that step throws, the others return
    //   openBlocks, sendBlocks that step waits at the gate, then returns
    //   sendBlocksThenFails    waits at the gate, then throws
    ScriptedDestination(QStringList cues, bool failureEndsRun, std::shared_ptr<StepLog> log);

    bool failureEndsRun() const override { return m_failureEndsRun; }
    BlockingStep open(int sheet, int sheets) override;
    void draw(const SheetContent &content) override;
    BlockingStep send() override;
    SheetOutcome sent() override { return {}; }

private:
    QString cue() const;

    QStringList m_cues;
    bool m_failureEndsRun;
    std::shared_ptr<StepLog> m_log;
    int m_sheet = 0;
};
