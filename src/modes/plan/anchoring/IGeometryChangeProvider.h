#pragma once

#include "engine/SceneMath.h"
#include "platform/Signal.h"

namespace kavrel::ARPlan {

/// Raised with a world position.
using ObjectPositionChanged = Signal<Vec3>;

/// Something that moves the room, and says where to.
class IGeometryChangeProvider {
public:
    ObjectPositionChanged GeometryPositionChanged;

protected:
    ~IGeometryChangeProvider() = default;
};

}  // namespace kavrel::ARPlan
