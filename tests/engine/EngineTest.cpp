/*
 * Pins down the engine's life cycle: the order of the steps within a frame, when components are
 * switched on and off, and when objects and scenes are really freed. A Witness component and the
 * tests' callbacks write into one shared list of calls, and the tests compare that list with the
 * expected order. Time moves only through RunFrame, so delays are exact to the millisecond.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/graphics/MeshRenderer.h"
#include "platform/Errors.h"
#include "platform/Task.h"
#include "support/LogCapture.h"
#include "support/Matchers.h"

namespace kavrel {
namespace {

using namespace std::chrono_literals;
using test::Near;
using testing::ElementsAre;

/// Writes down every call that it gets.
class Witness : public Component {
public:
    Witness(SceneObject& object, QStringList& calls) : Component(object), _calls(calls) {}
    // Noted apart from OnDestroy, so that a test can tell the end of a component's work from the
    // release of its memory.
    ~Witness() override { _calls << "freed"; }

private:
    void OnEnable() override { _calls << "enable"; }
    void OnDisable() override { _calls << "disable"; }
    void Start() override { _calls << "start"; }
    void Update() override { _calls << "update"; }
    void LateUpdate() override { _calls << "late"; }
    void BeforeRender() override { _calls << "before render"; }
    void OnDestroy() override { _calls << "destroy"; }

    QStringList& _calls;
};

class EngineTest : public testing::Test {
protected:
    // Empties the list as well, so the next check sees only what came after this one.
    QStringList TakeCalls() { return std::exchange(calls, {}); }

    // Takes the note by value: the coroutine outlives the call, and a reference to the caller's
    // temporary would dangle after the first wait.
    Task<> NoteAfter(Clock::Wait wait, QString note) {
        co_await wait;
        calls << note;
    }

    // Declared before the engine and so destroyed after it, since witnesses that are freed with
    // the engine still write here.
    QStringList calls;
    Clock clock;
    Engine engine{clock};
    Scene& scene = engine.LoadSceneAdditive("Test", [](Scene&) { return nullptr; });
};

TEST_F(EngineTest, AFrameRunsInItsOrderAndDestroysLast) {
    SceneObject& object = scene.CreateObject("Object");
    object.AddComponent<Witness>(calls);
    const WeakRef reference(&object);
    const Connection input = engine.GetInput().EscapePressed.Connect([&] {
        calls << "input";
        // Destroyed while input is handled, early in the frame, the object still goes through
        // start, update and rendering. It is taken apart only after the end of the frame.
        object.Destroy();
    });
    const Connection tracking = engine.TrackingUpdate.Connect([&] { calls << "tracking"; });
    // Spawned in the reverse of the order in which they go on, so the result depends on the kind
    // of wait and not on who came first.
    Spawn(NoteAfter(clock.EndOfFrame(), "end of frame"));
    Spawn(NoteAfter(clock.NextFrame(), "continuation"));
    // The key press is only queued here; its handler runs inside RunFrame.
    engine.GetInput().PostEscape(true);

    engine.RunFrame(16ms, [&] { calls << "render"; });

    EXPECT_THAT(calls, ElementsAre("enable", "input", "tracking", "continuation", "start", "update", "late",
                                   "before render", "render", "end of frame", "disable", "destroy", "freed"));
    EXPECT_FALSE(reference);
}

TEST_F(EngineTest, AComponentIsActiveOnlyWithAllItsAncestors) {
    SceneObject& parent = scene.CreateObject("Parent");
    parent.SetActive(false);
    SceneObject& child = parent.CreateChild("Child");
    auto& witness = child.AddComponent<Witness>(calls);
    engine.RunFrame(16ms);
    EXPECT_THAT(TakeCalls(), ElementsAre());
    // The search passes over objects that are inactive through an ancestor.
    EXPECT_EQ(engine.FindObject("Child"), nullptr);

    // As a root the child no longer depends on the inactive parent, so its witness is enabled at
    // once. It is disabled again before a frame runs, which is why neither start nor update
    // follows.
    child.SetParent(nullptr, Keep::LocalValues);
    EXPECT_EQ(engine.FindObject("Child"), &child);
    witness.SetEnabled(false);
    engine.RunFrame(16ms);
    EXPECT_THAT(TakeCalls(), ElementsAre("enable", "disable"));

    witness.Destroy();
    engine.RunFrame(16ms);
    // The component was already disabled, so no second "disable" comes before its end.
    EXPECT_THAT(TakeCalls(), ElementsAre("destroy", "freed"));
    EXPECT_EQ(child.GetComponent<Witness>(), nullptr);
}

TEST_F(EngineTest, ADelayedDestructionTakesTheChildrenAlong) {
    SceneObject& parent = scene.CreateObject("Parent");
    const WeakRef child(&parent.CreateChild("Child"));
    parent.Destroy(100ms);
    // One millisecond short of the delay the child still lives; 99 + 1 reaches it exactly.
    engine.RunFrame(99ms);
    EXPECT_TRUE(child);
    engine.RunFrame(1ms);
    EXPECT_FALSE(child);
    EXPECT_THAT(scene.Roots(), ElementsAre());
}

TEST_F(EngineTest, ASceneChangeWaitsForTheFrameEndAndClosesComponentsBeforeServices) {
    engine.RegisterScene("Menu", [](Scene&) { return nullptr; });
    engine.RegisterScene("Work", [&](Scene& work) {
        work.CreateObject("Object").AddComponent<Witness>(calls);
        // A shared_ptr calls its deleter even for a null pointer, so this notes the moment when
        // the scene's services are let go.
        return std::shared_ptr<void>(nullptr, [&](void*) { calls << "services"; });
    });
    engine.LoadScene("Work");
    // LoadScene only asks for the change; the old scene stays active until the frame has run.
    EXPECT_EQ(engine.ActiveSceneName(), "Test");
    engine.RunFrame(16ms);
    EXPECT_EQ(engine.ActiveSceneName(), "Work");
    // The change closes scenes that were added as well, while objects in the persistent scene
    // stay.
    const WeakRef added(&engine.LoadSceneAdditive("Added", [](Scene&) { return nullptr; }));
    const WeakRef kept(&engine.PersistentScene().CreateObject("Kept"));

    engine.LoadScene(0);
    // Clearing the list while the frame renders leaves only what the scene change does afterwards.
    engine.RunFrame(16ms, [&] { calls.clear(); });

    // The witness is freed after the services are gone, so a component has to finish its work with
    // them in OnDestroy and not in its destructor.
    EXPECT_THAT(calls, ElementsAre("disable", "destroy", "services", "freed"));
    EXPECT_FALSE(added);
    EXPECT_TRUE(kept);
    EXPECT_THROW(engine.LoadScene("Nowhere"), ArgumentError);
    // Two scenes are registered, so 2 is the first index past the end; scenes loaded additively do
    // not count.
    EXPECT_THROW(engine.LoadScene(2), ArgumentError);
}

TEST_F(EngineTest, ASceneThatFailsToInstallLeadsBackToTheFirst) {
    engine.RegisterScene("Menu", [](Scene&) { return nullptr; });
    engine.RegisterScene("Broken", [](Scene&) -> std::shared_ptr<void> { throw FormatError("bad tabs"); });
    const test::LogCapture log;
    engine.LoadScene("Broken");
    // A change is made at the end of a frame, so the way back to the first scene gets a frame of
    // its own.
    engine.RunFrame(16ms);
    engine.RunFrame(16ms);
    EXPECT_EQ(engine.ActiveSceneName(), "Menu");
    EXPECT_TRUE(log.Contains("bad tabs"));
}

TEST_F(EngineTest, ReparentingKeepsEitherTheWorldPlacementOrTheLocalValues) {
    SceneObject& parent = scene.CreateObject("Parent");
    parent.SetWorldPose({{1, 0, 0}, YawRotation(90)});
    parent.SetLocalScale(Vec3(100));
    SceneObject& child = parent.CreateChild("Child");
    child.SetLocalPosition({0, 0, 1});
    // The scale makes 100 of the local 1, the turn by 90 degrees points it to the right, and the
    // parent's place adds 1: 101.
    EXPECT_THAT(child.Position(), Near(Vec3(101, 0, 0), 1e-3F));

    child.SetParent(nullptr, Keep::WorldPlacement);
    // Without a parent the local values are the world values, so they take over position, scale
    // and direction.
    EXPECT_THAT(child.LocalPosition(), Near(Vec3(101, 0, 0), 1e-3F));
    EXPECT_THAT(child.LocalScale(), Near(Vec3(100), 1e-3F));
    EXPECT_THAT(child.Forward(), Near(Axis::Right));

    child.SetParent(&parent, Keep::WorldPlacement);
    parent.SetLocalScale(Vec3(2));
    // The child has its old local place (0, 0, 1) again, so a scale of 2 gives 2 + 1 = 3.
    EXPECT_THAT(child.Position(), Near(Vec3(3, 0, 0)));
    // An object cannot hang below its own child, as that would close a circle.
    EXPECT_THROW(parent.SetParent(&child, Keep::LocalValues), ArgumentError);
}

TEST_F(EngineTest, ACloneSharesMeshesAndKeepsWhatIsHidden) {
    SceneObject& original = scene.CreateObject("Room");
    SceneObject& wall = original.CreateChild("Wall");
    const auto mesh = std::make_shared<Mesh>();
    wall.AddComponent<MeshRenderer>(mesh);
    original.SetActive(false);

    SceneObject& clone = original.Clone();
    // The clone is inactive like its original, so neither wall is listed.
    EXPECT_THAT(engine.Active<Renderer>(), ElementsAre());
    clone.SetActive(true);
    // Only the clone was switched on, and its wall's renderer has the very same mesh object, not a
    // copy.
    ASSERT_THAT(engine.Active<Renderer>(), ElementsAre(clone.Find("Wall")->GetComponent<Renderer>()));
    EXPECT_EQ(engine.Active<Renderer>().front()->GetMesh(), mesh);
}

}  // namespace
}  // namespace kavrel
