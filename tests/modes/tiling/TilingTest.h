/*
 * Sets up a tiling scene for tests: a device that has found one floor, and a ViewManager whose
 * room corner geometry arrives late on the engine's clock. The constructor loads the resources
 * first, then initializes the views, then adds the floor. Tests drive the scene through taps and
 * events on the hub, and look up the shown objects by name. Corner requests run as coroutines, so
 * TearDown lets the tasks still running finish.
 */
#pragma once

#include <memory>

#include "engine/graphics/Light.h"
#include "modes/shared/looks/ARLooks.h"
#include "modes/tiling/TileServices.h"
#include "modes/tiling/TilingResources.h"
#include "modes/tiling/corner/BuiltinCornerProvider.h"
#include "modes/tiling/views/ViewManager.h"
#include "support/ARUiTest.h"
#include "support/Await.h"

namespace kavrel::ARTile {

/// The built-in corner, but only after some time on the clock.
class DelayedCornerProvider final : public ICornerProvider {
public:
    DelayedCornerProvider(Engine& engine, const SkinManager& skin, Seconds delay)
        : _builtin(engine, skin), _clock(engine.GetClock()), _delay(delay) {}

    Task<RoomCornerGeometryDescriptor*> GetDefaultCornerGeometry() override {
        // The provider may be destroyed during the delay. After the wait only this local weak
        // reference is touched, not a member, and a provider that is gone ends the task as
        // cancelled.
        const WeakRef builtin(&_builtin);
        co_await _clock.Delay(_delay);
        if (!builtin) throw OperationCancelled();
        co_return co_await builtin->GetDefaultCornerGeometry();
    }

    void DestroyGeometry(const RoomCornerGeometryDescriptor* descriptor) override {
        _builtin.DestroyGeometry(descriptor);
    }

private:
    BuiltinCornerProvider _builtin;
    Clock& _clock;
    Seconds _delay;
};

/// The tiling scene's views over a floor.
class TilingTest : public test::ARUiTest {
protected:
    static constexpr float FloorY = -1.4F;

    explicit TilingTest(Seconds cornerDelay = {}) {
        const SkinManager& skin = SkinManager::Of(qml);
        TilingResources::AddTo(scene.GetResources(), skin, ARLooks(skin));
        views.Initialize(
            viewSettings, [this] { ++rotateRequests; },
            std::make_unique<DelayedCornerProvider>(engine, skin, cornerDelay));
        floor = device.AddFloor({0, FloorY, 0});
        Step();
    }

    // The base class tears down first; the frames that follow let tasks it left waiting run out
    // while the engine still exists.
    void TearDown() override {
        ARUiTest::TearDown();
        FinishTasks();
    }

    /// Frames that take no time let what waits for the picture go on.
    void FinishTasks() {
        // Each try that finds a task running gives it one frame of zero length, so the clock
        // stands still. The expectation fails if tasks are left when the wait gives up.
        EXPECT_TRUE(test::WaitUntil([this] {
            if (RunningTaskCount() == 0) return true;
            engine.RunFrame(Seconds::zero());
            return false;
        }));
    }

    static Vec3 OnFloor(float x, float z) { return {x, FloorY, z}; }

    /// A 600 x 300 mm tile with a diffuse texture of its own.
    static SurfaceTilingData Tiling(const QString& tile) {
        return {5, "21", TileServices::Tile(tile),
                TilingTextureInfo{.TiledSurfacePhysicalSize = {600, 300},
                                  .TilingDiffuseTexture = std::make_shared<Texture>(QImage())}};
    }

    /// A square metre, with its first point at (0, 1).
    void TapOutSquare() {
        // The corners go row by row, not round the edge: x spans 0 to 1 and z spans 1 to 2.
        for (const Vec3 point : {OnFloor(0, 1), OnFloor(1, 1), OnFloor(0, 2), OnFloor(1, 2)}) TapAt(point);
    }

    // Unlike SwitchTo, this does not step after publishing; the caller decides when frames go on.
    void Apply(const SurfaceTilingData& data) { hub.Publish(NewSurfaceTilingDataDownloadedEvent(this, data)); }

    void SwitchTo(ARToggleMode side) {
        hub.Publish(ARModeSwitchEvent(this, side));
        Step();
    }

    bool IsShown(const QString& object) const { return engine.FindObject(object) != nullptr; }

    template <class T>
    T& ComponentOf(const QString& name) const {
        const SceneObject* object = engine.FindObject(name);
        // Throws with the name, so a test fails readably instead of following a null pointer.
        if (!object) throw ArgumentError(name + " is not shown.");
        return *object->GetComponent<T>();
    }

    const Material& MaterialOf(const QString& object) const {
        return *ComponentOf<MeshRenderer>(object).SharedMaterial();
    }

    DefaultTilingSettings defaults;
    TileView::Settings viewSettings{static_cast<int>(Layer::InteractiveObjects), "TileSurface"};
    ARWorldLowestHighestPlaneDetection floorDetection{rig.PlaneManager};
    // Declared after defaults and floorDetection because its initializer uses both, and members
    // are initialized in order of declaration.
    ViewManager& views = scene.CreateObject("Views").AddComponent<ViewManager>(
        ViewContext{hub, rig.Origin, rig.PlaneManager, rig.RaycastManager, floorDetection, input, defaults},
        rig.EnvironmentProbeManager, rig.OcclusionManager, scene.CreateObject("Sun").AddComponent<Light>());
    TrackableId floor;
    int rotateRequests = 0;
};

}  // namespace kavrel::ARTile
