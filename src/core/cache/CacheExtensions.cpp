/*
 * Reads the cached bytes, then decodes them; the identifiers are taken by value, so the coroutine
 * owns them while it waits.
 */
#include "core/cache/CacheExtensions.h"

#include "platform/Images.h"

namespace kavrel::CacheExtensions {

Task<std::shared_ptr<Texture>> LoadTexture(const ICache& cache, QString cacheIdentifier, QString resourceIdentifier) {
    QByteArray data = co_await cache.LoadAsync(cacheIdentifier, resourceIdentifier, ReplyKind::Texture);
    co_return std::make_shared<Texture>(co_await Images::DecodeAsync(std::move(data)));
}

}  // namespace kavrel::CacheExtensions
