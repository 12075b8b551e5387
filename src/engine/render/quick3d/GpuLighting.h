#pragma once

#include <memory>
#include <optional>

#include "engine/render/Snapshot.h"
#include "engine/render/maps/ShadowMap.h"
#include "engine/render/quick3d/GpuImage.h"

namespace kavrel::render {

/// The uniforms and maps that all materials share: lamps, shadows, ambient light, reflections and the real world's
/// depth. Each map is made again only when what it shows has changed.
class GpuLighting {
public:
    explicit GpuLighting(Viewport& viewport);

    void Show(const Snapshot& snapshot, const Snapshot& previous);

private:
    struct Shadows {
        GpuImage Image;
        std::optional<ShadowScene> Drawn;
        Mat4 Projection{1};
        /// 0 while there are no shadows.
        float TexelSize = 0;

        void Show(std::optional<ShadowScene> scene);
    };

    void ShowLamps(const Snapshot& snapshot);
    void ShowAmbient(const SphericalHarmonics& ambient);
    void ShowReflections(const Snapshot& snapshot, const Snapshot& previous);
    void ShowRealWorld(const Snapshot& snapshot, const Snapshot& previous);
    void SetPanorama(const QImage& image);

    template <class Value>
    void Set(const char* uniform, const Value& value);

    Viewport& _viewport;
    Shadows _sun;
    Shadows _point;
    GpuImage _occlusion;
    GpuImage _realDepth;
    QImage _studio;
    std::unique_ptr<GpuImage> _panorama;
};

}  // namespace kavrel::render
