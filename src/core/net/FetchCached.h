#pragma once

#include <concepts>
#include <exception>
#include <optional>
#include <utility>

#include <QByteArray>
#include <QString>

#include "core/cache/ICache.h"
#include "core/logging/KvLog.h"
#include "core/net/WebRequests.h"
#include "platform/Errors.h"
#include "platform/Task.h"

namespace kavrel {
namespace detail {

template <class T>
Task<T> AsTask(Task<T> task) {
    return task;
}

template <class T>
Task<T> AsTask(T value) {
    co_return std::move(value);
}

template <class Read>
using ReadTask = decltype(AsTask(std::declval<Read&>()(QByteArray())));

template <class T>
struct TaskValue;

template <class T>
struct TaskValue<Task<T>> {
    using Type = T;
};

template <class Read>
using ReadValue = typename TaskValue<ReadTask<Read>>::Type;

}  // namespace detail

/// What `read` makes of the cached entry, or nothing when there is none, it is past the most of its `kind`, or `read`
/// throws for it.
///
/// `read` takes the bytes and gives a value or a task of one; it throws for bytes that are of no use.
template <std::invocable<QByteArray> Read>
Task<std::optional<detail::ReadValue<Read>>> ReadCached(ICache& cache, QString root, QString resource, ReplyKind kind,
                                                        Read read) {
    if (!cache.IsCached(root, resource)) co_return std::nullopt;
    try {
        const QByteArray cached = co_await cache.LoadAsync(root, resource, kind);
        co_return co_await detail::AsTask(read(cached));
    } catch (const OperationCancelled&) {
        throw;
    } catch (const std::exception& error) {
        KvLog::LogTrace("Cache", "FetchCached", "Fetching " + resource + " again: " + error.what());
    }
    co_return std::nullopt;
}

/// Gives what `read` makes of a resource: of the cached entry if that is usable, else of what `download` brings.
/// A download is stored only once `read` has accepted it, so a hotspot's login page never poisons the cache.
///
/// `download` gives a `Task<QByteArray>` of a reply of that `kind`; `read` is as for `ReadCached`. Both live as long as
/// this task, so they may be coroutine lambdas that capture by value.
template <std::invocable Download, std::invocable<QByteArray> Read>
detail::ReadTask<Read> FetchCached(ICache& cache, QString root, QString resource, ReplyKind kind, Download download,
                                   Read read) {
    if (auto cached = co_await ReadCached(cache, root, resource, kind, read)) co_return std::move(*cached);
    const QByteArray data = co_await download();
    auto result = co_await detail::AsTask(read(data));
    co_await cache.StoreAsync(root, resource, data);
    co_return std::move(result);
}

/// The same for a plain request, kept under its URL:
///
///     QImage image = co_await FetchCached(http, cache, "TileTextures", {.Url = url}, Images::DecodeAsync);
template <std::invocable<QByteArray> Read>
detail::ReadTask<Read> FetchCached(IHttpClient& http, ICache& cache, const QString& root, const HttpRequest& request,
                                   Read read) {
    return FetchCached(
        cache, root, request.Url, request.Kind, [&http, request] { return Fetch(http, request); }, std::move(read));
}

}  // namespace kavrel
