#pragma once

#include <map>
#include <memory>
#include <utility>

namespace kavrel::render {

/// Keeps a `Twin` for each shared `Source` for as long as anything else keeps that source.
template <class Source, class Twin>
class TwinCache {
public:
    /// The arguments are for the twin's constructor, the first time.
    template <class... Args>
    Twin& For(const std::shared_ptr<const Source>& source, Args&&... args) {
        return _twins.try_emplace(source, std::forward<Args>(args)...).first->second;
    }

    template <class Action>
    void ForEach(Action action) {
        for (auto& [source, twin] : _twins) action(twin);
    }

    /// `dropping` is told of each twin before it goes.
    template <class Action>
    void DropUnused(Action dropping) {
        std::erase_if(_twins, [&](auto& entry) {
            if (!entry.first.expired()) return false;
            dropping(entry.second);
            return true;
        });
    }
    void DropUnused() {
        DropUnused([](const Twin&) {});
    }

private:
    std::map<std::weak_ptr<const Source>, Twin, std::owner_less<>> _twins;
};

}  // namespace kavrel::render
