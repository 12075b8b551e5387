/*
 * Pumps the calling thread's events between checks of a condition, which is tested before the
 * deadline.
 */
#include "support/Await.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace kavrel::test {

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const QDeadlineTimer deadline(limit);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents();
        // Without a running event loop, processEvents leaves deferred deletions waiting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::usleep(200);
    }
    return true;
}

}  // namespace kavrel::test
