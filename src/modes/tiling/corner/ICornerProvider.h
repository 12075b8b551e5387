#pragma once

#include "modes/tiling/corner/RoomCornerGeometryDescriptor.h"
#include "platform/Task.h"

namespace kavrel::ARTile {

/// Loads room corners, each into a scene of its own next to the running one.
class ICornerProvider {
public:
    virtual ~ICornerProvider() = default;

    /// Never null. Ends with `OperationCancelled` when the provider is destroyed first.
    virtual Task<RoomCornerGeometryDescriptor*> GetDefaultCornerGeometry() = 0;
    /// Unloads that corner at the end of the frame, or with null all of them. Throws for one from elsewhere.
    virtual void DestroyGeometry(const RoomCornerGeometryDescriptor* geometryDescriptor) = 0;
};

}  // namespace kavrel::ARTile
