#pragma once

#include <memory>

#include <QString>

#include "core/cache/ICache.h"
#include "engine/graphics/Texture.h"

namespace kavrel::CacheExtensions {

/// A cached PNG or JPEG, read as a texture reply, as a texture. Fails when it is not cached or does not decode.
Task<std::shared_ptr<Texture>> LoadTexture(const ICache& cache, QString cacheIdentifier, QString resourceIdentifier);

}  // namespace kavrel::CacheExtensions
