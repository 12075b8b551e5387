/*
 * Satisfies the cache interface without keeping anything: lookups miss, stores and removals do
 * nothing, and loads throw, so callers must ask `IsCached` first.
 */
#pragma once

#include "core/cache/ICache.h"
#include "platform/Errors.h"

namespace kavrel {

/// Caches nothing.
class NullCache final : public ICache {
public:
    bool IsCached(const QString&, const QString&) const override { return false; }

    QString Load(const QString&, const QString&, ReplyKind) const override { throw NotImplementedError(NothingToLoad); }
    // Not a coroutine, so it throws at the call itself and not when the task is awaited.
    Task<QByteArray> LoadAsync(const QString&, const QString&, ReplyKind) const override {
        throw NotImplementedError(NothingToLoad);
    }

    void Store(const QString&, const QString&, const QString&) override {}
    Task<> StoreAsync(const QString&, const QString&, const QByteArray&) override { co_return; }
    // The stream is left unread, at its present position.
    Task<> StoreAsync(const QString&, const QString&, QIODevice&) override { co_return; }
    void Remove(const QString&, const QString&) override {}

private:
    static constexpr const char* NothingToLoad = "This cache holds nothing.";
};

}  // namespace kavrel
