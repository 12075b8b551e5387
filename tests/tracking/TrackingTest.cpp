/*
 * A simulated device feeds the tracking managers, and the tests check what arrives in the scene.
 * The usual course is to change the device, let frames pass with Step, and then look at the
 * objects, notifications or camera of the rig. Device values are in metres and the scene is a
 * hundred times larger, so nearly every expected position also checks a conversion. The last test
 * stands apart and converts camera pictures without device or scene.
 */
#include <limits>

#include <gmock/gmock.h>

#include "platform/Errors.h"
#include "support/ARTest.h"
#include "support/Await.h"
#include "support/Matchers.h"
#include "tracking/ARPlaneMeshVisualizer.h"

namespace kavrel {
namespace {

using test::Await;
using test::Near;
using testing::ElementsAre;

/// At the plan scene's scale, so that a missing conversion shows.
class Tracking : public test::ARTest {
protected:
    // One metre on the device is 100 units in the scene.
    Tracking() : ARTest(100) {}

    /// Notes each notification as its numbers of added, updated and removed.
    template <class T>
    Connection Note(Signal<const TrackableChanges<T>&>& signal) {
        // The caller has to keep the returned connection for as long as notes are wanted.
        return signal.Connect([this](const TrackableChanges<T>& change) {
            notes.append(
                QString("+%1 ~%2 -%3").arg(change.Added.size()).arg(change.Updated.size()).arg(change.Removed.size()));
        });
    }

    // GetPlane returns null for an unknown or removed plane, so this is only for planes that are
    // known to exist.
    ARPlane& Plane(TrackableId id) { return *rig.PlaneManager.GetPlane(id); }

    QStringList notes;
};

TEST_F(Tracking, CameraPlanesAndRaysShareOneScaledWorld) {
    const TrackableId floor = device.AddFloor({0, -1.5F, 2}, {2, 3});
    const TrackableId table = device.AddFloor({5, -0.75F, 0}, {1, 1});
    device.PlaceCamera({0.5F, 0, 0}, {0.5F, -1.5F, 2});
    Step();

    EXPECT_THAT(rig.MainCamera.Object().Position(), Near(Vec3(50, 0, 0)));
    EXPECT_GT(rig.MainCamera.FarClip, 1000);
    EXPECT_THAT(Plane(floor).Center(), Near(Vec3(0, -150, 200)));
    EXPECT_THAT(Plane(floor).Object().WorldScale(), Near(Vec3(1)));
    // The size stays in metres, unlike the centre above.
    EXPECT_EQ(Plane(floor).Size(), Vec2(2, 3));

    std::vector<ARRaycastHit> hits;
    ASSERT_TRUE(rig.RaycastManager.Raycast(engine.ScreenCenter(), hits));
    ASSERT_EQ(hits.size(), 2U);
    // The ray passes the table's height at x = 0.5, far from the table, which spans 4.5 to 5.5.
    // Without a filter the endless plane through the table counts as well, and it is nearer than
    // the floor.
    EXPECT_EQ(hits[0].Trackable, table);
    // The same list is passed again and must be replaced, not added to.
    ASSERT_TRUE(rig.RaycastManager.Raycast(engine.ScreenCenter(), hits, TrackableType::PlaneWithinPolygon));
    ASSERT_EQ(hits.size(), 1U);
    EXPECT_THAT(hits[0].HitPose.Position, Near(Vec3(50, -150, 200), 0.01F));
    // The floor is hit 1.5 m down and 2 m ahead, which is 2.5 m along the ray, or 250 units.
    EXPECT_NEAR(hits[0].Distance, 250, 0.01);
}

TEST_F(Tracking, PlaneChangesAreReportedOnceAndRemovedPlanesGo) {
    const Connection noting = Note(rig.PlaneManager.PlanesChanged);
    const TrackableId large = device.AddFloor();
    const TrackableId small = device.AddFloor();
    // The second frame brings nothing new and must not be noted.
    Step(2);
    device.MergePlane(small, large);
    Step(2);
    EXPECT_EQ(Plane(small).SubsumedBy(), &Plane(large));

    // The weak reference shows whether the scene object itself goes, not only the manager's entry
    // for it.
    const WeakRef object(&Plane(small).Object());
    device.RemovePlane(small);
    Step();
    EXPECT_FALSE(object);
    EXPECT_EQ(rig.PlaneManager.GetPlane(small), nullptr);

    // The reset takes the remaining large plane away, which is the last of the four notes.
    rig.Session.Reset();
    Step();
    EXPECT_THAT(notes, ElementsAre("+2 ~0 -0", "+0 ~1 -0", "+0 ~0 -1", "+0 ~0 -1"));
}

TEST_F(Tracking, APlaneIsDrawnAsAFanUntilItIsMergedOrSwitchedOff) {
    std::vector<std::size_t> vertexCountsSeen;
    std::vector<Connection> listeners;
    // The template runs for each new plane. The counter starts listening after the visualizer has
    // been added, and the sizes it notes show whether the mesh is already rebuilt when the change
    // is announced.
    rig.PlaneManager.PlaneTemplate = [&](SceneObject& object) {
        auto& look = object.AddComponent<ARPlaneMeshVisualizer>(nullptr);
        listeners.push_back(object.GetComponent<ARPlane>()->BoundaryChanged.Connect(
            [&] { vertexCountsSeen.push_back(look.GetMesh().Data().Vertices.size()); }));
    };
    const TrackableId id = device.AddFloor({1, -1, 0}, {2, 2});
    Step();
    // This update leaves the outline alone, so it must not announce a changed boundary.
    device.UpdatePlane(id);
    Step();
    device.UpdatePlane(id).Boundary = {{0, 0}, {0, 3}, {3, 0}};
    Step();
    // A fan has one vertex for each corner and one in the middle: five for the rectangle, four for
    // the triangle.
    EXPECT_THAT(vertexCountsSeen, ElementsAre(5, 4));

    auto& look = *Plane(id).Object().GetComponent<ARPlaneMeshVisualizer>();
    MeshData mesh = look.GetMesh().Data();
    // The middle comes last. It is the mean of the corners (0, 0), (0, 3) and (3, 0), which is (1,
    // 1) in metres.
    EXPECT_THAT(mesh.Vertices.back(), Near(Vec3(100, 0, 100)));
    EXPECT_THAT(mesh.Uvs.front(), Near(Vec2(1, 0)));
    mesh.RecalculateNormals();
    // Normals computed from the triangles point up only if the fan is wound to be seen from above.
    EXPECT_THAT(mesh.Normals, testing::Each(Near(Axis::Up)));

    // The plane is drawn only while three things hold: its visualizer is enabled, the manager's
    // trackables are active, and no other plane has taken it in. Each is switched in turn.
    look.SetEnabled(false);
    EXPECT_FALSE(look.GetRenderer().IsActive());
    look.SetEnabled(true);
    rig.PlaneManager.SetTrackablesActive(false);
    EXPECT_FALSE(look.GetRenderer().IsActive());
    rig.PlaneManager.SetTrackablesActive(true);
    EXPECT_TRUE(look.GetRenderer().IsActive());
    device.MergePlane(id, device.AddFloor());
    Step();
    EXPECT_FALSE(look.GetRenderer().IsActive());
}

TEST_F(Tracking, AnAnchorFollowsCorrectionsAndIsGivenBack) {
    const TrackableId floor = device.AddFloor();
    Step();
    // The pose is given in scene units, so the anchor lies 1 m to the side and 1.4 m down for the
    // device.
    ARAnchor* attached = rig.AnchorManager.AttachAnchor(Plane(floor), {{100, -140, 0}});
    SceneObject& corner = scene.CreateObject("Corner");
    corner.AddComponent<ARAnchor>(rig.AnchorManager);
    ASSERT_EQ(device.World.Anchors.size(), 2U);

    corner.SetPosition({0, 7, 0});
    // This is the attached anchor, as it was made first. The device corrects it by 2 cm, which
    // moves the object from 100 to 102.
    device.World.Anchors[0].AnchorPose.Position.x += 0.02F;
    Step();
    EXPECT_THAT(attached->Object().Position(), Near(Vec3(102, -140, 0)));
    EXPECT_EQ(corner.Position().y, 7) << "only a correction moves the object";

    // The two anchors go by different ways, one through the manager and one with its object, and
    // the device must lose both.
    rig.AnchorManager.RemoveAnchor(*attached);
    corner.Destroy();
    Step();
    EXPECT_TRUE(device.World.Anchors.empty());
    EXPECT_TRUE(rig.AnchorManager.Trackables().empty());

    device.RefusesAnchors = true;
    EXPECT_EQ(rig.AnchorManager.AttachAnchor(Plane(floor), {}), nullptr);
}

TEST_F(Tracking, ImagesAreTrackedOnlyWithTheirLibrary) {
    const Connection noting = Note(rig.TrackedImageManager.TrackedImagesChanged);
    const TrackableId print = device.AddImage("plan", {{0, -0.5F, 1}});
    const auto library = std::make_shared<RuntimeReferenceImageLibrary>();
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::gray);
    EXPECT_THROW(Await(library->AddImage("plan", {}, 0.3F)), ArgumentError);
    // NaN compares as false with everything, so a plain test for a width of zero or less would let
    // it through.
    EXPECT_THROW(Await(library->AddImage("plan", picture, std::numeric_limits<float>::quiet_NaN())), ArgumentError);
    Await(library->AddImage("plan", picture, 0.3F));
    // The device already sees the print, but there is no library yet, so this frame must add no
    // note.
    Step();

    rig.TrackedImageManager.SetReferenceLibrary(library);
    Step(2);
    EXPECT_THAT(rig.TrackedImageManager.Trackables().at(0)->Object().Position(), Near(Vec3(0, -50, 100)));
    device.Image(print).State = TrackingState::Limited;
    Step(2);
    // The device still has the image. Taking the library away is what removes it, and that gives
    // the last note.
    rig.TrackedImageManager.SetReferenceLibrary(nullptr);
    Step();
    EXPECT_THAT(notes, ElementsAre("+1 ~0 -0", "+0 ~1 -0", "+0 ~1 -0", "+0 ~0 -1"));
}

TEST_F(Tracking, ProbesFeedReflectionsOnceTheirPictureIsReady) {
    const WeakRef probe(rig.EnvironmentProbeManager.AddEnvironmentProbe({{100, 0, 0}}));
    Step();
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->EnvironmentTexture(), nullptr);
    // Here the conversion runs the other way, from 100 units in the scene to 1 m on the device.
    EXPECT_THAT(device.World.Probes.at(0).ProbePose.Position, Near(Vec3(1, 0, 0)));

    device.Panorama = QImage(8, 4, QImage::Format_RGB32);
    Step();
    const auto texture = probe->EnvironmentTexture();
    ASSERT_NE(texture, nullptr);
    // One reflection probe was there already, which is why one is left after the removal below.
    EXPECT_EQ(engine.Active<ReflectionProbe>().size(), 2U);
    Step();
    EXPECT_EQ(probe->EnvironmentTexture(), texture) << "the same picture must not be uploaded again";

    rig.EnvironmentProbeManager.RemoveEnvironmentProbe(*probe);
    Step();
    EXPECT_EQ(engine.Active<ReflectionProbe>().size(), 1U);
}

TEST_F(Tracking, DepthReachesTheCameraOnlyWhenWantedAndSupported) {
    // The device offers depth from the start, yet the camera must stay without it until a mode is
    // requested.
    device.World.Depth = std::make_shared<DepthImage>();
    Step();
    EXPECT_EQ(rig.MainCamera.EnvironmentDepth, nullptr);
    rig.OcclusionManager.SetRequestedEnvironmentDepthMode(EnvironmentDepthMode::Best);
    Step();
    EXPECT_NE(rig.MainCamera.EnvironmentDepth, nullptr);
    rig.OcclusionManager.SetEnabled(false);
    // No Step comes before this check, so switching off must clear the camera's depth at once.
    EXPECT_EQ(rig.MainCamera.EnvironmentDepth, nullptr);

    device.Supported.EnvironmentDepth = false;
    rig.OcclusionManager.SetEnabled(true);
    // Best is still requested, but the current mode has to follow what the device supports.
    EXPECT_EQ(rig.OcclusionManager.CurrentEnvironmentDepthMode(), EnvironmentDepthMode::Disabled);
}

TEST_F(Tracking, ClosingTheSceneReleasesTheCameraAndLeavesTheManagersHarmless) {
    bool used = false;
    // The services of a scene go after its components have been stopped.
    engine.LoadSceneAdditive("Other", [&](Scene& other) {
        const ARRig own(other, device);
        other.CreateObject("Corner").AddComponent<ARAnchor>(own.AnchorManager);
        // A shared pointer calls its deleter even when it holds null, so this code runs when the
        // scene lets go of its services. The rig is captured by value, which keeps its managers
        // alive until then.
        return std::shared_ptr<void>(nullptr, [own, &used](void*) {
            std::vector<ARRaycastHit> hits;
            own.Session.Reset();
            // This becomes true only if the deleter ran, the ray found nothing and no camera
            // picture was to be had.
            used = !own.RaycastManager.Raycast(Ray(), hits) && !own.CameraManager.TryAcquireLatestCpuImage();
        });
    });
    engine.Shutdown();
    EXPECT_TRUE(used);
    EXPECT_FALSE(device.Running);
}

TEST(CpuImage, ConversionAveragesMirrorsAndReusesItsBuffer) {
    QImage frame(4, 4, QImage::Format_Grayscale8);
    frame.fill(0);
    // A single bright pixel in the top left makes both the mean and the mirroring visible.
    frame.scanLine(0)[0] = 200;
    const CpuImage image(frame);

    QImage grey = Await(image.ConvertAsync({.OutputSize = {2, 2}, .MirrorVertically = true}));
    EXPECT_EQ(grey.constScanLine(0)[0], 0);
    // Each result pixel is the mean of 2 x 2 source pixels, so (200 + 0 + 0 + 0) / 4 = 50.
    // Mirroring moves it from the upper to the lower row.
    EXPECT_EQ(grey.constScanLine(1)[0], 50);

    const uchar* pixels = grey.constBits();
    // The old picture is handed over by move, and the unchanged address shows that its memory was
    // used again.
    EXPECT_EQ(Await(image.ConvertAsync({.OutputSize = {2, 2}}, std::move(grey))).constBits(), pixels);
    // Enlarged to twice the size, each source pixel covers 2 x 2 pixels, so (1, 1) still shows the
    // bright one.
    EXPECT_EQ(Await(image.ConvertAsync({.OutputSize = {8, 8}})).constScanLine(1)[1], 200);
    // An empty size gives a null picture, not an exception.
    EXPECT_TRUE(Await(image.ConvertAsync({.OutputSize = {0, 0}})).isNull());
}

}  // namespace
}  // namespace kavrel
