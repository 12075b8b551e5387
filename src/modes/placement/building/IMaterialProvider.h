#pragma once

#include <memory>

#include <QString>

#include "engine/graphics/Material.h"

namespace kavrel::ARPlace {

/// The ready-made materials that a material record can name as its preset.
class IMaterialProvider {
public:
    virtual ~IMaterialProvider() = default;

    virtual bool HasMaterial(const QString& preset) const = 0;
    /// A new copy. Throws `InvalidOperationError` for a preset that it does not have.
    virtual std::shared_ptr<Material> GetMaterial(const QString& preset) const = 0;
};

}  // namespace kavrel::ARPlace
