#pragma once

#include "engine/Component.h"

namespace kavrel {

/// Base of the components that give a plane's object its look. They are switched on and off together.
class ARPlaneVisualizer : public Component {
public:
    using Component::Component;
};

}  // namespace kavrel
