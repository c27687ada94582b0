#pragma once
// Work that may block for as long as another process does not answer (the
// print service), run on a thread of its own and reported back as a QFuture:
// a QFutureWatcher tells the caller's thread when it is done, so that thread
// never waits. The thread is detached: work given up on finishes alone, and
// what it returns or throws goes nowhere. The work must own all it touches.

#include <QFuture>
#include <QPromise>

#include <exception>
#include <thread>
#include <type_traits>
#include <utility>

template<typename Work>
auto runOffThread(Work work) -> QFuture<std::invoke_result_t<Work>>
{
    using Result = std::invoke_result_t<Work>;
    QPromise<Result> promise;
    QFuture<Result> future = promise.future();
    promise.start();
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
    }).detach();
    return future;
}
