/*
 * Implements the shared step log and a destination whose steps act on a per-sheet cue: return,
 * wait at the log's gate, or throw. open stores the sheet number that cue(), draw and send then
 * read, so each sheet's open must come before its draw and send. open and send return closures
 * holding their own copy of the log pointer, so a step that ends after the destination is gone
 * still records into the log. All StepLog state sits under one mutex.
 */
#include "run/scripteddestination.h"

#include "cards/drawsurface.h"
#include "run/sheetfailure.h"

#include <QScopeGuard>

#include <algorithm>
#include <stdexcept>
#include <utility>

using namespace Qt::StringLiterals;

void StepLog::release()
{
    {
        const std::lock_guard lock(m_mutex);
        m_released = true;
    }
    // m_released stays true, so any step that reaches the gate later passes at once.
    m_gate.notify_all();
}

int StepLog::blocked() const
{
    const std::lock_guard lock(m_mutex);
    return m_blocked;
}

int StepLog::running() const
{
    const std::lock_guard lock(m_mutex);
    return m_running;
}

QStringList StepLog::began() const
{
    const std::lock_guard lock(m_mutex);
    return m_began;
}

int StepLog::mostAtOnce() const
{
    const std::lock_guard lock(m_mutex);
    return m_mostAtOnce;
}

void StepLog::begin(const QString &step, bool blocking)
{
    const std::lock_guard lock(m_mutex);
    m_began.append(step);
    if (blocking)
        m_mostAtOnce = std::max(m_mostAtOnce, ++m_running);
}

void StepLog::end()
{
    const std::lock_guard lock(m_mutex);
    --m_running;
}

void StepLog::waitAtGate()
{
    std::unique_lock lock(m_mutex);
    ++m_blocked;
    m_gate.wait(lock, [this] { return m_released; });
    --m_blocked;
}

namespace {

// A step of the step thread: counted while it runs, so that two at once show.
BlockingStep blockingStep(std::shared_ptr<StepLog> log, const QString &name, const QString &cue)
{
    return {[log, name, cue] {
        log->begin(name);
        // Runs even when the step throws, so m_running always drops back.
        const auto ended = qScopeGuard([&] { log->end(); });
        if (cue.endsWith(u"Blocks"_s) || cue == u"sendBlocksThenFails"_s)
            log->waitAtGate();
        if (cue == u"openFails"_s)
            throw SheetFailure(SheetOutcome::Failure::NoPrinter, OutputProblem::of(OutputProblem::Kind::NoDefaultPrinter));
        if (cue == u"sendFails"_s || cue == u"sendBlocksThenFails"_s)
            throw SurfaceError(OutputProblem::of(OutputProblem::Kind::JobNotAccepted, u"scripted"_s));
        if (cue == u"sendThrowsAny"_s)
            throw std::runtime_error("out of paper");
    }};
}

} // namespace

ScriptedDestination::ScriptedDestination(QStringList cues, bool failureEndsRun, std::shared_ptr<StepLog> log)
    : m_cues(std::move(cues)), m_failureEndsRun(failureEndsRun), m_log(std::move(log))
{
}

QString ScriptedDestination::cue() const
{
    // Sheets are 1-based, and any sheet past the last cue gets "sent"; with cues {"openFails"},
    // sheet 2 gives "sent".
    return m_sheet <= m_cues.size() ? m_cues.at(m_sheet - 1) : u"sent"_s;
}

BlockingStep ScriptedDestination::open(int sheet, int)
{
    m_sheet = sheet;
    const QString cue = this->cue();
    // A send cue turns into "sent" here, so "sendBlocks" does not block the open.
    return blockingStep(m_log, u"open %1"_s.arg(sheet), cue.startsWith(u"open"_s) ? cue : u"sent"_s);
}

void ScriptedDestination::draw(const SheetContent &)
{
    // Logged as non-blocking with no end(), so draw appears in began() but never in running().
    m_log->begin(u"draw %1"_s.arg(m_sheet), false);
    if (cue() == u"drawFails"_s)
        throw SheetFailure(SheetOutcome::Failure::SheetFailed, OutputProblem::of(OutputProblem::Kind::PdfCannotDraw));
}

BlockingStep ScriptedDestination::send()
{
    const QString cue = this->cue();
    return blockingStep(m_log, u"send %1"_s.arg(m_sheet), cue.startsWith(u"send"_s) ? cue : u"sent"_s);
}
