#pragma once

#include <cstddef>
#include <functional>

namespace kavrel {

/// Calls `work` for 0 to `count` - 1, on this thread and on whichever workers are idle, and returns when all calls
/// have. The first exception ends the rest and is thrown here.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace kavrel
