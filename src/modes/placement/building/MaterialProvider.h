#pragma once

#include <map>

#include "engine/Resources.h"
#include "modes/placement/building/IMaterialProvider.h"

namespace kavrel::ARPlace {

/// Holds the materials that are in the resource folder when it is made, by their own names.
class MaterialProvider final : public IMaterialProvider {
public:
    static inline const QString Folder = QStringLiteral("ARPlace/Materials/");

    explicit MaterialProvider(const Resources& resources);

    bool HasMaterial(const QString& preset) const override;
    std::shared_ptr<Material> GetMaterial(const QString& preset) const override;

private:
    std::map<QString, std::shared_ptr<const Material>> _materials;
};

}  // namespace kavrel::ARPlace
