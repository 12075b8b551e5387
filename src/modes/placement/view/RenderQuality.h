#pragma once

#include <optional>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"

namespace kavrel::ARPlace {

/// The three quality levels, as settings of the scene's main light and its camera. It keeps no state of its own.
class RenderQuality {
public:
    static constexpr int Low = 0;     ///< no shadows
    static constexpr int Medium = 1;  ///< soft shadows
    static constexpr int High = 2;    ///< soft shadows and ambient occlusion

    RenderQuality(Light& mainLight, Camera& camera) : _mainLight(&mainLight), _camera(&camera) {}

    /// None where the light and the camera match no level, as hard shadows or occlusion without shadows do.
    std::optional<int> Level() const {
        if (_mainLight->Shadows == LightShadows::Soft) return _camera->AmbientOcclusion ? High : Medium;
        if (_camera->AmbientOcclusion) return std::nullopt;
        return Low;
    }

    /// An unknown level counts as `High`.
    void SetLevel(int level) const {
        _mainLight->Shadows = level == Low ? LightShadows::None : LightShadows::Soft;
        _camera->AmbientOcclusion = level != Low && level != Medium;
    }

private:
    Light* _mainLight;
    Camera* _camera;
};

}  // namespace kavrel::ARPlace
