#pragma once

#include <atomic>
#include <memory>

#include "platform/Errors.h"

namespace kavrel {

/// A request to stop, which the work tests between its steps. Copies share one state; safe on any thread.
class CancellationSource {
public:
    void Cancel() const { _cancelled->store(true); }
    bool IsCancellationRequested() const { return _cancelled->load(); }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCancelled();
    }

    bool operator==(const CancellationSource&) const = default;

private:
    std::shared_ptr<std::atomic_bool> _cancelled = std::make_shared<std::atomic_bool>(false);
};

}  // namespace kavrel
