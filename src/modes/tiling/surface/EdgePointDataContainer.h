#pragma once

#include <QString>

#include "engine/Component.h"
#include "engine/SceneMath.h"

namespace kavrel::ARTile {

/// Tells which point of a surface a marker stands for.
class EdgePointDataContainer : public Component {
public:
    /// Of a marker's object.
    static inline const QString Tag = QStringLiteral("Edge");

    using Component::Component;

    /// The world's (x, z).
    Vec2 Data{};
};

}  // namespace kavrel::ARTile
