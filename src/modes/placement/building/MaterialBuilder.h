#pragma once

#include <memory>

#include "modes/placement/building/IMaterialProvider.h"
#include "modes/placement/download/IGeometryProvider.h"

namespace kavrel::ARPlace {

/// Makes an engine material from a material record: a preset's copy, or a standard one, with the record's textures.
/// Keep the builder alive until its tasks have ended.
class MaterialBuilder {
public:
    MaterialBuilder(std::shared_ptr<const IMaterialProvider> materialManager,
                    std::shared_ptr<IGeometryProvider> geometryProvider);

    Task<std::shared_ptr<Material>> BuildMaterial(ProtocolMaterial record);

    /// The normal map of a repeating height picture. `strength` counts from 0 to 10. Safe on any thread.
    static std::shared_ptr<Texture> GreyscaleToNormal(const Texture& source, float strength);

    /// Set whenever a bump map had to be converted; it is for the user of the builder to clear.
    bool MaterialContainsBumpMap = false;

private:
    std::shared_ptr<Material> CreateUntextured(const ProtocolMaterial& record) const;
    std::shared_ptr<Material> CreateParametrised(const ProtocolMaterial& record) const;
    Task<std::shared_ptr<Texture>> GetRepeatingTexture(QByteArray name);

    std::shared_ptr<const IMaterialProvider> _materialManager;
    std::shared_ptr<IGeometryProvider> _geometryProvider;
};

}  // namespace kavrel::ARPlace
