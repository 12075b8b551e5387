#pragma once

#include <map>
#include <mutex>
#include <optional>

namespace kavrel::demo {

/// Keeps what was made for a key. Safe on any thread; values of different keys are made side by side.
template <typename Key, typename Value>
class Memo {
public:
    /// Calls `make` unless an earlier call for the key succeeded. The value lives as long as the memo.
    template <typename Make>
    const Value& Get(const Key& key, const Make& make) {
        std::unique_lock listing(_mutex);
        Entry& entry = _entries[key];
        listing.unlock();

        const std::lock_guard making(entry.Mutex);
        if (!entry.Made) entry.Made = make();
        return *entry.Made;
    }

private:
    struct Entry {
        std::mutex Mutex;
        std::optional<Value> Made;
    };

    std::mutex _mutex;
    std::map<Key, Entry> _entries;
};

}  // namespace kavrel::demo
