#pragma once

#include <QQmlEngine>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/Shaders.h"
#include "engine/render/SceneView.h"

namespace kavrel::test {

inline constexpr Color Red{1, 0, 0};
inline constexpr Color Green{0, 1, 0};
inline constexpr Color Blue{0, 0, 1};

/// A window on an empty scene. The camera is at the origin, looks along +Z and has a picture of one colour.
class Studio : public testing::Test {
protected:
    static constexpr QRgb Backdrop = qRgb(181, 163, 142);

    Studio();

    MeshRenderer& Add(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, Vec3 position);
    Light& AddLight(LightType type, Vec3 position, Vec3 direction = Axis::Down);
    void Look(Vec3 from, Vec3 at);

    /// Runs frames until the picture shows the whole scene, and keeps the last picture.
    void Shoot();
    void ShootOneFrame();
    /// Runs frames until one has nothing to draw, as when the view has warmed up all that it warms up at idle times.
    void Settle();
    /// The pixel of the last picture on which that point of the world lies, or one that many pixels right of it.
    QRgb At(Vec3 world, int pixelsRight = 0) const;
    int BrightnessAt(Vec3 world) const { return qGray(At(world)); }

    static std::shared_ptr<Texture> Plain(QRgb color);
    /// Red at the top left, green at the top right, blue at the bottom left and white at the bottom right.
    static std::shared_ptr<Texture> Quadrants();
    /// "red", "green" or "blue" for a pixel that clearly is, otherwise "backdrop" or "other".
    static std::string Hue(QRgb pixel);

    Clock _clock;
    Engine _engine{_clock};
    Scene& _scene = _engine.LoadSceneAdditive("Studio", [](Scene&) { return nullptr; });
    Camera& _camera = _scene.CreateObject("Camera").AddComponent<Camera>();
    QQmlEngine _qml;
    QQuickWindow _window;
    SceneView _view{_engine, _qml, *_window.contentItem()};
    QImage _picture;
};

}  // namespace kavrel::test
