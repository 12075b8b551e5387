#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Snapshot.h"
#include "engine/render/Surface.h"
#include "engine/render/quick3d/GpuImage.h"
#include "engine/render/quick3d/ShaderVariant.h"
#include "engine/render/quick3d/TwinCache.h"

namespace kavrel::render {

/// Quick 3D's materials and their textures, each made when it is first drawn.
class GpuMaterials {
public:
    explicit GpuMaterials(Viewport& viewport);

    struct Bound {
        QQuick3DObject& Object;
        ShaderVariant Program;
        /// The maps that it reads, but for stand-ins.
        const std::vector<GpuImage*>& Images;
    };

    /// Up to date with the drawable's material.
    Bound For(const Drawable& drawable);
    void DropUnused();

private:
    /// What a renderer decides but Quick 3D keeps in the material.
    struct Use {
        bool ReceivesShadows;
        bool IsMirrored;

        auto operator<=>(const Use&) const = default;
    };

    struct Variant {
        /// Keeps the textures that `Object` reads.
        std::optional<Surface> Applied;
        std::uint64_t Revision = 0;
        ShaderVariant Program;
        std::vector<GpuImage*> Images;
        std::unique_ptr<QQuick3DObject> Object;
    };

    void Apply(const Surface& surface, const ShaderVariant& program, Use use, QObject& material);
    void ApplyLit(const Surface& surface, Use use, QObject& material);
    void ApplyUnlit(const Surface& surface, QObject& material);
    /// Returns the image that it bound, and adds it to `_bound`.
    const GpuImage& Bind(QObject& material, const char* input, const std::shared_ptr<const Texture>& texture,
                         GpuImage::Alpha alpha = GpuImage::Alpha::Straight);

    Viewport& _viewport;
    /// Stands in for a missing map, so that the shader's inputs are always of one kind.
    GpuImage _blank;
    TwinCache<Texture, GpuImage> _straightImages;
    TwinCache<Texture, GpuImage> _premultipliedImages;
    TwinCache<Material, std::map<Use, Variant>> _materials;
    std::vector<GpuImage*> _bound;
};

}  // namespace kavrel::render
