#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include "platform/Task.h"
#include "platform/http/IHttpClient.h"

namespace kavrel {

/// Keeps downloads, by a root (a section name or a project id) and a resource name (usually the URL).
/// Most callers want `FetchCached`. A store never fails towards its caller.
///
/// An entry is read as the kind of reply that it was made from, and to that kind's most (`MostReplyBytes`): the app
/// stores nothing larger, so an entry past it is damaged, and it is dropped unread.
class ICache {
public:
    virtual ~ICache() = default;

    virtual bool IsCached(const QString& rootIdentifier, const QString& resourceIdentifier) const = 0;

    /// Both throw at once for a resource that is not cached, and `FileTooLargeError` for one past its most.
    virtual QString Load(const QString& rootIdentifier, const QString& resourceIdentifier, ReplyKind kind) const = 0;
    virtual Task<QByteArray> LoadAsync(const QString& rootIdentifier, const QString& resourceIdentifier,
                                       ReplyKind kind) const = 0;

    virtual void Store(const QString& rootIdentifier, const QString& resourceIdentifier, const QString& resource) = 0;
    virtual Task<> StoreAsync(const QString& rootIdentifier, const QString& resourceIdentifier,
                              const QByteArray& resource) = 0;
    /// Stores what is left of `resource`, which is read before this returns and is neither rewound nor closed.
    virtual Task<> StoreAsync(const QString& rootIdentifier, const QString& resourceIdentifier,
                              QIODevice& resource) = 0;

    /// Drops the entry, if there is one.
    virtual void Remove(const QString& rootIdentifier, const QString& resourceIdentifier) = 0;
};

}  // namespace kavrel
