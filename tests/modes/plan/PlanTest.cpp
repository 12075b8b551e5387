/*
 * Supplies the plan tests with two ready projects and with ways to run the engine until something
 * has happened. Offering a project registers its info, room, image and scene with the fake server,
 * and opening it requests it and steps frames until no task is left. Tests then count objects by
 * name or measure their boxes.
 */
#include "PlanTest.h"

#include <algorithm>

#include <QBuffer>

#include "engine/graphics/MeshRenderer.h"
#include "modes/plan/anchoring/AnchorTemplates.h"
#include "modes/plan/anchoring/KavrelEnvironmentProbeManager.h"
#include "support/Await.h"
#include "support/GlbBuilder.h"

namespace kavrel::test {

using namespace ARPlan;

namespace {

/// The file has z reversed.
QByteArray RoomScene(const QString& id) {
    GlbBuilder glb;
    glb.AddPolygon(qPrintable("Floor " + id), {{0, 0, 0}, {4, 0, 0}, {4, 0, -3}, {0, 0, -3}});
    glb.AddPolygon("Ceiling", {{0, 2.5, 0}, {4, 2.5, 0}, {4, 2.5, -3}, {0, 2.5, -3}});
    glb.AddPolygon("North", {{0, 0, -3}, {4, 0, -3}, {4, 2.5, -3}, {0, 2.5, -3}});
    glb.AddPolygon("South", {{0, 0, 0}, {4, 0, 0}, {4, 2.5, 0}, {0, 2.5, 0}});
    glb.AddPolygon("West", {{0, 0, 0}, {0, 0, -3}, {0, 2.5, -3}, {0, 2.5, 0}});
    return glb.Pack();
}

Json Wall(const char* name, int x, int z) {
    return {{"Name", name},
            {"FrontFaceName", name},
            {"Normal", {{"X", x}, {"Y", 0}, {"Z", z}}},
            {"WallConnectedObjects", Json::array()}};
}

}  // namespace

PlanTest::PlanTest() : ARTest(OneToOneView::SCALE_MULTIPLIER) {
    AddAnchorTemplates(scene.GetResources(), Color::White());
    SceneObject& host = scene.CreateObject("Plan mode");
    host.AddComponent<KavrelEnvironmentProbeManager>(rig.EnvironmentProbeManager,
                                                     std::vector<IGeometryChangeProvider*>{&imageAnchor, &planeAnchor});
    host.AddComponent<ViewManager>(hub, rig, imageAnchor, planeAnchor, input, lifecycle);
    Offer("1");
    Offer("2");
}

// Held replies have to be let go first, or their tasks would never end and the wait for them would
// fail.
void PlanTest::TearDown() {
    http.Release();
    Settle();
    ARTest::TearDown();
}

void PlanTest::Offer(const QString& id, const Json& info, const Json& room) {
    const auto serve = [&](const char* document, Json usual, const Json& changes) {
        // The changes are laid over the usual document: a given key replaces its value, and a null
        // removes the key.
        usual.merge_patch(changes);
        http.Reply(Address(document, id), QByteArray::fromStdString(usual.dump()));
    };
    serve("info",
          {{"ProjectName", QString("Room " + id)},
           {"ProjectPaperOffset", {{"X", -8}, {"Y", -6}}},
           {"ProjectScale", {{"X", 4}, {"Y", 4}, {"Z", 4}}},
           {"RecognitionImagePhysicalSize", 0.3},
           {"LinkProjectModel3D", Address("scene", id)},
           {"LinkProjectPlanImage", Address("image", id)},
           {"LinkProjectJsonModel3D", Address("room", id)},
           {"UploadingDate", "Monday"}},
          info);
    // In millimetres, while the scene is in metres: the centroid of 2000 and -1500 is the middle
    // of the 4 by 3 floor. The wall "Nowhere" and the object "No lamp" have no counterpart in the
    // scene, so building has to cope with names it cannot find.
    serve("room",
          {{"WallInfos", {Wall("Nowhere", 1, 0), Wall("North", 0, 1), Wall("South", 0, -1), Wall("West", -1, 0)}},
           {"RoofBevelInfos", Json::array()},
           {"CeilingHeight", 2500},
           {"RoomCentroid", {{"X", 2000}, {"Y", 0}, {"Z", -1500}}},
           {"CeilingName", "Ceiling"},
           {"CeilingConnectedObjects", {"No lamp"}}},
          room);

    QImage plan(96, 64, QImage::Format_RGB32);
    plan.fill(Qt::gray);
    QBuffer png;
    plan.save(&png, "PNG");
    http.Reply(Address("image", id), png.data());
    http.Reply(Address("scene", id), RoomScene(id));
}

void PlanTest::Open(const QString& id) {
    Request(id);
    Settle();
}

void PlanTest::RunUntil(const std::function<bool()>& condition) {
    // A failed assertion leaves only this function, so a caller carries on after a timeout with
    // the failure recorded.
    ASSERT_TRUE(WaitUntil([&] {
        Step();
        return condition();
    }));
}

void PlanTest::Settle() {
    RunUntil([] { return RunningTaskCount() == 0; });
    Step(2);
}

int PlanTest::CountObjects(const QString& name) const {
    std::ptrdiff_t count = 0;
    for (SceneObject* root : scene.Roots()) {
        // Inactive objects count too, so a result of zero means that nothing is left over, not
        // merely that it is hidden.
        count += std::ranges::count(root->Descendants(Inactive::Include), name, &SceneObject::Name);
    }
    return static_cast<int>(count);
}

Bounds PlanTest::Box(const QString& name) const {
    const SceneObject* object = engine.FindObject(name);
    if (!object) throw std::logic_error(name.toStdString() + " is not shown.");
    const Bounds world = object->GetComponent<MeshRenderer>()->WorldBounds();
    // Dividing by the origin's scale takes the enlargement of the AR world out again, so boxes
    // compare directly with the room's own measures.
    return {world.Min / rig.Origin.Scale(), world.Max / rig.Origin.Scale()};
}

}  // namespace kavrel::test
