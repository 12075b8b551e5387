#pragma once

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

    int Level() const {
        if (_mainLight->Shadows != LightShadows::Soft) return Low;
        return _camera->AmbientOcclusion ? High : Medium;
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
