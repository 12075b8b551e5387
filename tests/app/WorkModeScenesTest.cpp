/*
 * Runs the whole app against a simulated phone and opens its work mode scenes one after the other.
 * The phone supplies the tracking and the room, the app loads scenes through its engine, and the
 * test looks up components by object name and waits until the expected state appears. One app
 * serves all scenes, so leaving a scene properly is tested too.
 */
#include <algorithm>
#include <utility>

#include <QQuickWindow>

#include <gtest/gtest.h>

#include "app/App.h"
#include "app/AppSettings.h"
#include "core/ar/ARLightEstimation.h"
#include "simulator/SimulatedPhone.h"
#include "support/Await.h"
#include "support/TempPaths.h"
#include "tracking/ARPlaneManager.h"

namespace kavrel {
namespace {

using test::WaitUntil;

/// The whole app on the simulated phone. It runs in real time while a test waits.
class WorkModeScenes : public testing::Test {
protected:
    template <class T>
    T* ComponentOn(const QString& objectName) const {
        const SceneObject* object = engine.FindObject(objectName);
        return object ? object->GetComponent<T>() : nullptr;
    }

    [[nodiscard]] bool Open(const QString& scene) {
        engine.LoadScene(scene);
        return WaitUntil([&] { return engine.ActiveSceneName() == scene; });
    }

    // The order matters: the phone uses the paths and the clock, and the app uses everything above
    // it. Destruction runs backwards, so the app goes first.
    test::TempPaths paths;
    Clock clock;
    simulator::SimulatedPhone phone{simulator::Room::Default(), {432, 912}, paths, clock};
    AppSettings settings;
    QQuickWindow window;
    App app{settings, phone.Interfaces, phone.Tracking, clock, *window.contentItem()};
    Engine& engine = app.GetEngine();
};

TEST_F(WorkModeScenes, OpenOnTheCameraFindTheFloorAndEstimateTheLight) {
    phone.Body.LookAt({2, 0, 1.8F});
    for (const auto& [scene, unitsPerMetre] :
         {std::pair("AR Tiling", 1.0F), {"AR Placement", 1.0F}, {"AR Plan", 100.0F}, {"AR Measure", 1.0F}}) {
        SCOPED_TRACE(scene);
        // Each scene's origin is where the phone is when it opens.
        phone.Body.Position.y -= 0.1F;
        ASSERT_TRUE(Open(scene));
        const auto* planes = ComponentOn<ARPlaneManager>("AR Session Origin");
        const auto* estimation = ComponentOn<ARLightEstimation>("Directional Light");
        ASSERT_TRUE(planes && estimation && engine.MainCamera());

        // Searches anew on each call, because the planes change while the test waits.
        const auto floor = [&] {
            return std::ranges::find(planes->Trackables(), PlaneClassification::Floor, &ARPlane::Classification);
        };
        ASSERT_TRUE(WaitUntil([&] { return floor() != planes->Trackables().end(); }));
        // The scene's origin is at the phone, so the floor lies below zero by the phone's height.
        // In a scene with 100 units per metre and the phone at 1.3 m, a centre at -130 gives -1.3.
        EXPECT_NEAR((*floor())->Center().y / unitsPerMetre, -phone.Body.Position.y, 0.01F);
        EXPECT_FALSE(engine.MainCamera()->Background.isNull());
        EXPECT_TRUE(estimation->Brightness());
        EXPECT_EQ(ComponentOn<Light>("Directional Light")->Intensity, estimation->MainLightIntensityLumens());
    }

    ASSERT_TRUE(Open("Main Menu"));
    EXPECT_FALSE(phone.Tracking.IsRunning());
}

}  // namespace
}  // namespace kavrel
