/*
 * Spreads calls by index over Qt's thread pool and waits for them.
 */
#include "catalogue/items/ParallelFor.h"

#include <exception>
#include <numeric>
#include <vector>

#include <QException>
#include <QtConcurrentMap>

namespace kavrel {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<std::size_t> indices(count);
    std::iota(indices.begin(), indices.end(), 0);
    try {
        QtConcurrent::blockingMap(indices, work);
    } catch (const QUnhandledException& wrapper) {
        // Qt wraps an exception that is no `QException`; unwrapping it lets callers catch the type
        // that `work` threw.
        std::rethrow_exception(wrapper.exception());
    }
}

}  // namespace kavrel
