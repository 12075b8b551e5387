/*
 * Times the scene view in two ways: bringing a thousand unchanged objects up to date, and drawing
 * a whole frame with a moving camera. Both use a rig that holds the engine, one scene with a
 * camera and a light, and the window that the view draws in. A frame of the rig runs the engine
 * and syncs the view from within it; drawing to the screen is a separate step, which only the
 * second benchmark forces.
 */
#include <QGuiApplication>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Outline.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/Shaders.h"
#include "engine/render/SceneView.h"

namespace kavrel {
namespace {

struct Rig {
    Rig() {
        World.QualityLevel = 6;
        Window.resize(World.ScreenSize);
        Eye.Object().SetWorldPose({{0, 1.4F, 0}, Euler({40, 0, 0})});
        SceneObject& sun = Room.CreateObject("Sun");
        sun.SetRotation(Euler({60, 30, 0}));
        sun.AddComponent<Light>().Shadows = LightShadows::Soft;
    }

    SceneObject& Add(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, Vec3 position) {
        SceneObject& object = Room.CreateObject("Thing");
        object.SetPosition(position);
        object.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
        return object;
    }

    /// Returns whether the picture changed.
    bool RunFrame() {
        bool changed = false;
        // Stays false if the engine does not call back in this frame.
        World.RunFrame(Seconds(0.016), [&] { changed = View.Sync(); });
        return changed;
    }

    // The members are built in this order, each from those above it: the engine needs the clock,
    // the scene the engine, the camera the scene, and the view the engine, the QML engine and the
    // window.
    Clock Time;
    Engine World{Time};
    Scene& Room = World.LoadSceneAdditive("Room", [](Scene&) { return nullptr; });
    Camera& Eye = Room.CreateObject("Camera").AddComponent<Camera>();
    QQmlEngine Qml;
    QQuickWindow Window;
    SceneView View{World, Qml, *Window.contentItem()};
};

std::shared_ptr<Material> TiledMaterial() {
    const auto tile = [](QColor face, QColor joint) {
        QImage image(1024, 1024, QImage::Format_RGB32);
        image.fill(joint);
        // The face leaves 8 pixels of joint on each side, as 8 + 1,008 + 8 is 1,024, so repeated
        // tiles meet in a joint of 16. The painter is a temporary and lets go of the image before
        // the texture is made.
        QPainter(&image).fillRect(8, 8, 1008, 1008, face);
        return std::make_shared<Texture>(image);
    };
    auto material = Shaders::MakeStandard(Color::White(), 0.8F);
    material->SetMainTexture(tile(Qt::lightGray, Qt::darkGray));
    // In a normal map, 128, 128, 255 points straight out of the surface; the joint's colour leans
    // to one side.
    material->SetTexture(Shaders::Property::BumpMap, tile({128, 128, 255}, {160, 160, 240}));
    material->EnableKeyword(Shaders::Keyword::NormalMap);
    material->SetMainTextureScale(Vec2(10));
    return material;
}

/// Goal: 0.5 ms, and no uploads.
void SyncThousandUnchangedObjects(benchmark::State& state) {
    Rig rig;
    for (int i = 0; i < 1000; ++i) {
        // Integer division makes 25 rows of 40: object 999 is in column 39 and row 24, at 3.9, 0,
        // 2.4.
        rig.Add(Primitives::Box(Vec3(0.05F)), Shaders::MakeStandard(Color::White()), Vec3(i % 40, 0, i / 40) * 0.1F);
    }
    // Until the picture rests: new objects wait a few frames for their looks to be made ready, and the warm-up draws
    // its kinds of material meanwhile.
    for (int frame = 0, still = 0; frame < 1000 && still < 30; ++frame) still = rig.RunFrame() ? 0 : still + 1;
    const std::int64_t before = rig.View.UploadCount();
    for ([[maybe_unused]] auto _ : state) rig.RunFrame();
    state.counters["uploads"] = static_cast<double>(rig.View.UploadCount() - before);
}
BENCHMARK(SyncThousandUnchangedObjects)->Unit(benchmark::kMillisecond);

/// A moving phone with a new camera picture, a tiled floor and 40,000 triangles with shadows. Goal: 33 ms.
/// `effects` moves the object too, and adds its outline and ambient occlusion.
void DrawWholeFrame(benchmark::State& state) {
    // The program's main function chooses this platform when DISPLAY is empty.
    if (QGuiApplication::platformName() == "offscreen") {
        state.SkipWithError("Drawing needs a display.");
        return;
    }
    Rig rig;
    rig.World.QualityLevel = static_cast<int>(state.range(0));
    const bool effects = state.range(1) != 0;
    rig.Add(Primitives::FloorQuad(Vec2(5)), TiledMaterial(), {0, 0, 2});
    SceneObject& body =
        rig.Add(Primitives::Sphere(0.3F, 200), Shaders::MakeStandard(Color::White(), 0.9F), {0, 0.3F, 1.4F});
    body.AddComponent<Outline>().SetEnabled(effects);
    rig.Eye.DepthTexture = rig.Eye.AmbientOcclusion = effects;
    rig.Eye.Background = QImage(rig.World.ScreenSize, QImage::Format_RGB32);
    rig.Window.show();

    bool swapped = false;
    QObject::connect(&rig.Window, &QQuickWindow::frameSwapped, [&] { swapped = true; });
    float sway = 0.01F;
    const auto draw = [&] {
        // The camera swings between -0.01 and 0.01, so no two successive frames share a view; with
        // effects, the body goes the opposite way.
        sway = -sway;
        rig.Eye.Object().SetPosition({sway, 1.4F, 0});
        if (effects) body.SetPosition({-sway, 0.3F, 1.4F});
        // The colour is the same each time, but filling gives the QImage a new cache key, as a
        // fresh camera picture would have.
        rig.Eye.Background.fill(Qt::gray);
        rig.RunFrame();
        // At once, not after the pause that the window would leave before its next frame.
        QEvent request(QEvent::UpdateRequest);
        // sendEvent returns only when the window has handled the event, so the window's work on it
        // falls within the timed call.
        QCoreApplication::sendEvent(&rig.Window, &request);
    };
    while (!swapped) QCoreApplication::processEvents();
    // Two untimed draws take the camera to both ends of its swing before the measuring starts.
    draw();
    draw();
    for ([[maybe_unused]] auto _ : state) draw();
}
BENCHMARK(DrawWholeFrame)
    ->ArgNames({"quality", "effects"})
    ->Args({6, 0})
    ->Args({6, 1})
    ->Args({4, 0})
    ->Iterations(40)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavrel
