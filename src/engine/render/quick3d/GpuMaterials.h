#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Snapshot.h"
#include "engine/render/Surface.h"
#include "engine/render/quick3d/GpuImage.h"
#include "engine/render/quick3d/Readiness.h"
#include "engine/render/quick3d/ShaderVariant.h"
#include "engine/render/quick3d/TwinCache.h"

namespace kavrel::render {

/// Quick 3D's materials and their textures, each made when it is first drawn: the one cache of them in a view, for the
/// scenes and the warm-up alike.
class GpuMaterials {
public:
    /// Both must outlive it.
    GpuMaterials(Viewport& viewport, Readiness& readiness);

    /// A Quick 3D material as made for one revision of a material. Whoever shows it keeps it: it stays as it is for
    /// as long as it is shown and the material changes in a way that cannot show at once.
    struct Look {
        std::unique_ptr<QQuick3DObject> Object;
        /// Keeps the textures that `Object` reads.
        std::optional<Surface> Applied;
        std::uint64_t Revision = 0;
        ShaderVariant Program;
        /// The maps that it reads, but for stand-ins.
        std::vector<GpuImage*> Images;
    };

    /// Up to date with the drawable's material. A change to a new program or to a map that no frame has drawn makes a
    /// new look when the one it replaces is still held elsewhere; any other change is made in place.
    std::shared_ptr<const Look> For(const Drawable& drawable);
    void DropUnused();

    /// Gives a material of Viewport.qml the shader and the pipeline state of `variant`. Every material that is
    /// drawn has its state from here, so that what is warmed up is what is drawn.
    static void ApplyState(QObject& material, const ShaderVariant& variant);

private:
    /// What a renderer decides but Quick 3D keeps in the material.
    struct Use {
        bool ReceivesShadows;
        bool IsMirrored;

        auto operator<=>(const Use&) const = default;
    };

    void ApplyLit(const Surface& surface, Use use, QObject& material);
    void ApplyUnlit(const Surface& surface, QObject& material);
    /// The maps that the surface reads, made and brought up to date.
    std::vector<GpuImage*> ImagesOf(const Surface& surface);
    GpuImage& ImageFor(const std::shared_ptr<const Texture>& texture, GpuImage::Alpha alpha);
    /// Returns the image that it bound.
    const GpuImage& Bind(QObject& material, const char* input, const std::shared_ptr<const Texture>& texture,
                         GpuImage::Alpha alpha = GpuImage::Alpha::Straight);

    Viewport& _viewport;
    Readiness& _readiness;
    TwinCache<Texture, GpuImage> _straightImages;
    TwinCache<Texture, GpuImage> _premultipliedImages;
    TwinCache<Material, std::map<Use, std::shared_ptr<Look>>> _materials;
};

}  // namespace kavrel::render
