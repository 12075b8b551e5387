#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>

#include "platform/Task.h"

namespace kavrel::test {

/// Runs the event loop until `condition` holds; false when it still does not after `limit` of real time.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds limit = std::chrono::seconds(30));

/// Runs the event loop until `task` has ended, and gives its result or throws its exception. It moves no `Clock`.
template <class T>
T Await(Task<T> task) {
    if (!WaitUntil([&] { return task.isReady(); })) throw std::logic_error("The awaited task did not end.");
    return task.operator co_await().await_resume();
}

}  // namespace kavrel::test
