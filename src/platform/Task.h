#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>

#include <QCoroTask>

namespace kavrel {

/// A coroutine. It starts at once and always continues on the main thread.
///
/// A task may outlive the scene that started it. So it takes its parameters by value, owns what it needs, and comes
/// back to a scene's object only through a `WeakRef` or `QPointer`. The app-wide services outlive every task.
template <class T = void>
using Task = QCoro::Task<T>;

/// Lets `task` run on without being awaited, and logs an exception that escapes from it.
void Spawn(Task<> task);

/// How many spawned tasks have not ended yet.
int RunningTaskCount();

namespace detail {

/// Runs `work` on the thread pool, then resumes the awaiting coroutine from the main thread's event loop.
struct WorkerAwaiter {
    std::function<void()> Work;
    std::exception_ptr Failure;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const {
        if (Failure) std::rethrow_exception(Failure);
    }
};

}  // namespace detail

/// Runs `work` on a worker thread and gives its result, or its exception, back on the main thread.
template <class Work, class Result = std::invoke_result_t<Work&>>
Task<Result> RunOnWorker(Work work) {
    if constexpr (std::is_void_v<Result>) {
        co_await detail::WorkerAwaiter{[&] { work(); }};
    } else {
        std::optional<Result> result;
        co_await detail::WorkerAwaiter{[&] { result.emplace(work()); }};
        co_return std::move(*result);
    }
}

}  // namespace kavrel
