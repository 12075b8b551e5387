#pragma once

#include <optional>
#include <vector>

#include "session/model/PresentationObject.h"

// Typed views of a presentation object. What they add is not part of the JSON form.
namespace kavrel::session {

struct TilePresentationObject : PresentationObject {
    static constexpr const char* TILING_ANGLE_PROPERTY_NAME = "tilingAngle";
    static constexpr const char* GROUT_SIZE_PROPERTY_NAME = "groutSize";

    /// Throws `InvalidOperationError` for an object of another type.
    explicit TilePresentationObject(const PresentationObject& presentationObject);
    TilePresentationObject(Text id, std::vector<ItemDirectoryBinding> directoryBindings, const TileItem& tile,
                           const GroutItem& grout, float tilingAngle, float groutSize);

    std::optional<TileItem> Tile;
    std::optional<GroutItem> Grout;
    float TilingAngle;
    float GroutSize;
};

struct SaniPresentationObject : PresentationObject {
    /// Throws `InvalidOperationError` for an object of another type.
    explicit SaniPresentationObject(const PresentationObject& presentationObject);
    SaniPresentationObject(Text id, std::vector<ItemDirectoryBinding> directoryBindings,
                           const session::SaniItem& saniItem);

    std::optional<session::SaniItem> SaniItem;
};

}  // namespace kavrel::session
