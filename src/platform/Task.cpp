/*
 * Runs work on Qt's thread pool and resumes the waiting coroutine on the application's thread.
 * Spawned tasks are wrapped so that they are counted and their errors logged.
 */
#include "platform/Task.h"

#include <QCoreApplication>
#include <QThreadPool>

#include "platform/Errors.h"
#include "platform/Log.h"

namespace kavrel {
namespace {

int runningTasks = 0;

Task<> Supervise(Task<> task) {
    ++runningTasks;
    try {
        co_await task;
    } catch (const OperationCancelled&) {  // NOLINT(bugprone-empty-catch): the ordinary end of a cancelled task
    } catch (const std::exception& error) {
        Log::Error(QStringLiteral("Unhandled error of a background operation: ") + QString::fromUtf8(error.what()));
    }
    --runningTasks;
}

}  // namespace

void Spawn(Task<> task) {
    Supervise(std::move(task));
}

int RunningTaskCount() {
    return runningTasks;
}

void detail::WorkerAwaiter::await_suspend(std::coroutine_handle<> waiter) {
    QThreadPool::globalInstance()->start([this, waiter] {
        try {
            Work();
        } catch (...) {
            // An exception must not escape into the pool's thread, so it is kept in the awaiter.
            Failure = std::current_exception();
        }
        // Queued, so that the coroutine continues from the event loop and never on the worker.
        // Touch no member after this call: the resumed coroutine may already have destroyed the
        // awaiter.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [waiter] { waiter.resume(); }, Qt::QueuedConnection);
    });
}

}  // namespace kavrel
