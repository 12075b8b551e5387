#pragma once

#include "core/cache/ICache.h"
#include "platform/AppPaths.h"

namespace kavrel {

/// The cache on disk: cache/<MD5 of the root>/<MD5 of the resource>.dat in the temporary folder. Later runs read
/// these files, so the layout must not change. An entry appears whole or not at all, and is never evicted.
class TemporaryStorageCache final : public ICache {
public:
    explicit TemporaryStorageCache(const AppPaths& paths);

    bool IsCached(const QString& rootIdentifier, const QString& resourceIdentifier) const override;
    QString Load(const QString& rootIdentifier, const QString& resourceIdentifier, ReplyKind kind) const override;
    Task<QByteArray> LoadAsync(const QString& rootIdentifier, const QString& resourceIdentifier,
                               ReplyKind kind) const override;
    void Store(const QString& rootIdentifier, const QString& resourceIdentifier, const QString& resource) override;
    Task<> StoreAsync(const QString& rootIdentifier, const QString& resourceIdentifier,
                      const QByteArray& resource) override;
    Task<> StoreAsync(const QString& rootIdentifier, const QString& resourceIdentifier, QIODevice& resource) override;
    void Remove(const QString& rootIdentifier, const QString& resourceIdentifier) override;

private:
    QString PathOf(const QString& root, const QString& resource) const;
    QString ExistingPathOf(const QString& root, const QString& resource) const;

    QString _cachePath;
};

}  // namespace kavrel
