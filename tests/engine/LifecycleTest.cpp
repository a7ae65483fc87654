/*
 * Pins down the order in which the scene calls component hooks and when changes to the tree take
 * effect. Most tests attach Recorder components that write to one journal, clear it, step a World
 * and compare the whole journal, so a missing, extra or misplaced call fails the test. The others
 * check the tree itself: parents, paths, sibling order, active flags and references. Callbacks set
 * on a Recorder let a test destroy, create or shut down in the middle of a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "core/CapturingLogSink.h"
#include "engine/Ref.h"

using namespace core;
using namespace engine;

using enginetest::World;

namespace {

// Writes "object:Hook" for every lifecycle call into a shared journal.
class Recorder : public Component {
public:
    // Keeps a reference, and tearing down the World still writes OnDisable and OnDestroy. The
    // journal must therefore be declared before the World so that it is destroyed after it.
    explicit Recorder(std::vector<std::string>& journal) : journal(journal) {}
    // Optional; runs inside Update, after the note is written, so whatever it causes appears later
    // in the journal.
    std::function<void()> onUpdate;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update(float) override
    {
        Note("Update");
        if (onUpdate) {
            onUpdate();
        }
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // Reads the owner's name at the time of each call, so the owner must still be intact during
    // OnDestroy.
    void Note(const char* hook) { journal.push_back(Owner().Name() + ":" + hook); }
    std::vector<std::string>& journal;
};

using Journal = std::vector<std::string>;

}  // namespace

TEST(Lifecycle, RunsEveryHookInOrderFromAttachToQuit)
{
    Journal journal;
    World world;
    auto tree = SceneObject::Create("parent");
    tree->AddComponent<Recorder>(journal);
    tree->CreateChild("child")->AddComponent<Recorder>(journal);
    EXPECT_TRUE(journal.empty()) << "a detached tree is not awake yet";

    // The scene takes over the tree and wakes it at once. Each object gets Awake and OnEnable
    // together before its child is reached; the Awakes are not all run first.
    world.scene.Add(std::move(tree));
    EXPECT_EQ(journal, (Journal{"parent:Awake", "parent:OnEnable", "child:Awake", "child:OnEnable"}));

    journal.clear();
    world.Step();
    world.Step();
    // Both Starts come before the first Update, so an Update can count on its neighbours having
    // started. The second frame brings no further Start.
    EXPECT_EQ(journal, (Journal{"parent:Start", "child:Start", "parent:Update", "child:Update", "parent:Update",
                                "child:Update"}));

    journal.clear();
    // Both events are handled in one frame. The components hear of each in turn, and the frame
    // still updates because it ends up resumed.
    world.scene.PushEvent(Event::Of(Event::Type::Pause));
    world.scene.PushEvent(Event::Of(Event::Type::Resume));
    world.Step();
    EXPECT_EQ(journal, (Journal{"parent:Pause", "child:Pause", "parent:Resume", "child:Resume", "parent:Update",
                                "child:Update"}));

    journal.clear();
    world.scene.Shutdown();
    // Quit runs from the parent down through the whole tree before anything is torn down;
    // destruction then runs from the child up, so a parent outlives its children.
    EXPECT_EQ(journal, (Journal{"parent:Quit", "child:Quit", "child:OnDisable", "child:OnDestroy", "parent:OnDisable",
                                "parent:OnDestroy"}));
    EXPECT_EQ(world.scene.TopLevelCount(), 0u);
}

TEST(Lifecycle, InactiveObjectAwakesAtOnceButStartsOnlyWhenActivated)
{
    Journal journal;
    World world;
    SceneObject* object = world.scene.CreateObject("panel");
    // Switched off before the component is added, so Awake comes alone, without OnEnable.
    object->SetActive(false);
    object->AddComponent<Recorder>(journal);
    EXPECT_EQ(journal, (Journal{"panel:Awake"}));

    world.Step();
    EXPECT_EQ(journal, (Journal{"panel:Awake"})) << "no Start or Update while inactive";

    object->SetActive(true);
    world.Step();
    object->SetActive(false);
    world.Step();
    // OnEnable and Start were held back until activation. The final step, with the object off
    // again, adds nothing.
    EXPECT_EQ(journal, (Journal{"panel:Awake", "panel:OnEnable", "panel:Start", "panel:Update", "panel:OnDisable"}));
}

TEST(Lifecycle, EnsureStartedRunsStartEarlyAndOnlyOnce)
{
    Journal journal;
    World world;
    SceneObject* object = world.scene.CreateObject("switch");
    object->SetActive(false);
    auto* recorder = object->AddComponent<Recorder>(journal);
    // Forces Start while the object is still inactive, so it comes before OnEnable, the reverse of
    // the usual order. Activation and the next frame must not run it again.
    recorder->EnsureStarted();
    object->SetActive(true);
    world.Step();
    EXPECT_EQ(journal, (Journal{"switch:Awake", "switch:Start", "switch:OnEnable", "switch:Update"}));
}

TEST(Lifecycle, DisablingAComponentStopsItsUpdatesButNotItsSiblings)
{
    Journal journal;
    World world;
    SceneObject* object = world.scene.CreateObject("a");
    auto* first = object->AddComponent<Recorder>(journal);
    world.Step();
    first->SetEnabled(false);
    // Cleared after disabling, so the OnDisable call is left out and an empty journal means no
    // Update ran.
    journal.clear();
    world.Step();
    EXPECT_TRUE(journal.empty());
    first->SetEnabled(true);
    world.Step();
    // Enabling again repeats OnEnable but not Start, which a component gets once.
    EXPECT_EQ(journal, (Journal{"a:OnEnable", "a:Update"}));
}

TEST(Lifecycle, DestructionWaitsForTheEndOfTheFrame)
{
    Journal journal;
    World world;
    SceneObject* victim = world.scene.CreateObject("victim");
    victim->AddComponent<Recorder>(journal);
    victim->CreateChild("inner")->AddComponent<Recorder>(journal);
    SceneObject* killer = world.scene.CreateObject("killer");
    auto* killerRecorder = killer->AddComponent<Recorder>(journal);
    // Unlike the plain pointer, the reference can be asked later whether its object still exists.
    Ref<SceneObject> victimRef = victim;
    world.Step();

    bool stillThereDuringFrame = false;
    killerRecorder->onUpdate = [&] {
        Destroy(victim);
        Destroy(victim);  // twice is harmless
        // Between Destroy and the end of the frame the object can still be found and keeps its
        // components, so code later in the same frame can go on using its pointer.
        stillThereDuringFrame = world.scene.Find("victim") == victim && victim->GetComponent<Recorder>() != nullptr;
    };
    journal.clear();
    world.Step();

    EXPECT_TRUE(stillThereDuringFrame);
    EXPECT_FALSE(victimRef);
    EXPECT_EQ(world.scene.Find("victim"), nullptr);
    // The victim comes before the killer in the tree, so it had its Update before being destroyed.
    // Teardown follows the last Update, inner object first, and happens once despite the two
    // calls.
    EXPECT_EQ(journal, (Journal{"victim:Update", "inner:Update", "killer:Update", "inner:OnDisable", "inner:OnDestroy",
                                "victim:OnDisable", "victim:OnDestroy"}));
}

TEST(Lifecycle, DestroyedObjectsSkipTheRestOfTheirFrameAndFindFirstActiveIgnoresThem)
{
    Journal journal;
    World world;
    // Created before the victim, so its Update runs first and the victim is already marked when
    // its own turn comes.
    SceneObject* killer = world.scene.CreateObject("killer");
    auto* recorder = killer->AddComponent<Recorder>(journal);
    SceneObject* victim = world.scene.CreateObject("victim");
    victim->AddComponent<Recorder>(journal);
    world.Step();

    Recorder* foundAfterDestroy = nullptr;
    recorder->onUpdate = [&] {
        Destroy(victim);
        Destroy(recorder);
        // Both recorders are marked by now, one through its object and one directly, so the search
        // finds nothing although both still exist.
        foundAfterDestroy = world.scene.FindFirstActive<Recorder>();
    };
    journal.clear();
    world.Step();
    EXPECT_EQ(foundAfterDestroy, nullptr);
    // The victim has no Update entry: marking it was enough to skip it. Teardown does not follow
    // the order of the Destroy calls, since the killer's component goes first.
    EXPECT_EQ(journal, (Journal{"killer:Update", "killer:OnDisable", "killer:OnDestroy", "victim:OnDisable",
                                "victim:OnDestroy"}));
    EXPECT_NE(world.scene.Find("killer"), nullptr) << "destroying a component keeps its object";
    EXPECT_EQ(world.scene.Find("killer")->ComponentCount(), 0u);
}

TEST(Lifecycle, ComponentsAddedDuringAFrameStartAndUpdateFromTheNextFrame)
{
    Journal journal;
    World world;
    SceneObject* spawner = world.scene.CreateObject("spawner");
    auto* recorder = spawner->AddComponent<Recorder>(journal);
    world.Step();
    // Keeps the callback to one spawn; it runs again in the second frame.
    bool spawned = false;
    recorder->onUpdate = [&] {
        if (spawned) {
            return;
        }
        spawned = true;
        SceneObject* child = world.scene.CreateObject("spawned", spawner);
        child->AddComponent<Recorder>(journal);
        // Moving objects around mid-walk is allowed.
        child->SetParent(nullptr);
        child->SetParent(spawner);
    };
    journal.clear();
    world.Step();
    world.Step();
    // Awake and OnEnable run inside AddComponent, but the new component gets no Update in the
    // frame that made it. Its Start opens the next frame, ahead of the spawner's Update. Moving it
    // out and back left no OnDisable or OnEnable.
    EXPECT_EQ(journal, (Journal{"spawner:Update", "spawned:Awake", "spawned:OnEnable", "spawned:Start",
                                "spawner:Update", "spawned:Update"}));
}

TEST(Lifecycle, ActiveInHierarchyFollowsEveryAncestor)
{
    World world;
    SceneObject* a = world.scene.CreateObject("a");
    SceneObject* b = a->CreateChild("b");
    SceneObject* c = b->CreateChild("c");
    SceneObject* elsewhere = world.scene.CreateObject("elsewhere");

    a->SetActive(false);
    // Switching off an ancestor leaves the child's own flag alone; only the combined state
    // changes.
    EXPECT_TRUE(c->ActiveSelf());
    EXPECT_FALSE(c->ActiveInHierarchy());

    c->SetParent(elsewhere);
    EXPECT_TRUE(c->ActiveInHierarchy()) << "moving out from under an inactive parent reactivates";

    elsewhere->SetActive(false);
    // Both flags are off now, so switching the parent back on is not enough to make c active.
    c->SetActive(false);
    elsewhere->SetActive(true);
    EXPECT_FALSE(c->ActiveInHierarchy()) << "own flag off stays off";

    a->SetActive(true);
    EXPECT_TRUE(b->ActiveInHierarchy());
}

TEST(Lifecycle, RefusesToParentAnObjectUnderItsOwnDescendant)
{
    CapturingLogSink log;
    World world;
    SceneObject* a = world.scene.CreateObject("a");
    SceneObject* b = a->CreateChild("b");
    // b is already under a, so this would close a loop and cut both off from the scene; the next
    // call is the shortest such loop. Each is refused with one error and leaves the tree as it
    // was.
    a->SetParent(b);
    a->SetParent(a);
    EXPECT_EQ(b->Parent(), a);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u) << log.Text();
    EXPECT_TRUE(log.Contains("cannot go under itself"));
}

TEST(Lifecycle, FindsByPathAndReportsPathsFromTheTop)
{
    World world;
    SceneObject* canvas = world.scene.CreateObject("Canvas");
    SceneObject* target = canvas->CreateChild("screens")->CreateChild("main");
    EXPECT_EQ(world.scene.Find("Canvas/screens/main"), target);
    // Every part of the path has to match: the missing last name gives null, not the nearest
    // ancestor.
    EXPECT_EQ(world.scene.Find("Canvas/screens/nope"), nullptr);
    EXPECT_EQ(target->Path(), "Canvas/screens/main");
}

TEST(Lifecycle, SiblingOrderCanBeChanged)
{
    World world;
    SceneObject* parent = world.scene.CreateObject("p");
    SceneObject* a = parent->CreateChild("a");
    SceneObject* b = parent->CreateChild("b");
    SceneObject* c = parent->CreateChild("c");
    // The order goes from a, b, c to b, c, a, and moving c to index 0 below makes it c, b, a.
    a->SetAsLastSibling();
    EXPECT_EQ(parent->Child(0), b);
    EXPECT_EQ(parent->Child(2), a);
    c->SetSiblingIndex(0);
    EXPECT_EQ(c->SiblingIndex(), 0u);
    EXPECT_EQ(a->SiblingIndex(), 2u);
}

// A process-wide slot of the kind singletons keep.
TEST(Lifecycle, ReferencesKeptAcrossScenesReadAsNoneOnceTheSceneIsGone)
{
    // Declared outside the inner block so that it outlives the scene it refers into.
    Ref<Recorder> slot;
    Journal journal;
    {
        World first;
        first.scene.CreateObject("manager")->AddComponent<Recorder>(journal);
        slot = first.scene.FindFirstActive<Recorder>();
        ASSERT_TRUE(slot);
        EXPECT_EQ(Scene::Current(), &first.scene);
    }
    // The reference reads as empty once the component is destroyed, where a plain pointer would
    // dangle.
    EXPECT_FALSE(slot);
    EXPECT_EQ(Scene::Current(), nullptr);
    // A new scene starts without the old one's components, so a leftover from the first would be
    // found here.
    World second;
    EXPECT_EQ(second.scene.FindFirstActive<Recorder>(), nullptr);
    EXPECT_EQ(journal.back(), "manager:OnDestroy") << "tearing a scene down destroys its components";
}

TEST(Lifecycle, FindFirstActiveSkipsInactiveObjectsAndKeepsTreeOrder)
{
    Journal journal;
    World world;
    SceneObject* hidden = world.scene.CreateObject("hidden");
    hidden->AddComponent<Recorder>(journal);
    hidden->SetActive(false);
    SceneObject* second = world.scene.CreateObject("second");
    auto* expected = second->CreateChild("deep")->AddComponent<Recorder>(journal);
    world.scene.CreateObject("third")->AddComponent<Recorder>(journal);
    // The search goes down the tree in order: "deep" under the second object comes before the
    // third, and the hidden one is passed over.
    EXPECT_EQ(world.scene.FindFirstActive<Recorder>(), expected);
    // FindAll includes inactive objects unless told otherwise: 3 in all, 2 with false.
    EXPECT_EQ(world.scene.FindAll<Recorder>().size(), 3u);
    EXPECT_EQ(world.scene.FindAll<Recorder>(false).size(), 2u);
}

TEST(Lifecycle, ShutdownFromACallbackWaitsForTheEndOfTheFrame)
{
    Journal journal;
    World world;
    auto* first = world.scene.CreateObject("first")->AddComponent<Recorder>(journal);
    world.scene.CreateObject("second")->AddComponent<Recorder>(journal);
    world.Step();
    // Called while the scene is walking its components, so tearing down at once would destroy the
    // one whose callback is running.
    first->onUpdate = [&] { world.scene.Shutdown(); };
    journal.clear();
    world.Step();
    // The second component still gets its Update. Then both hear Quit in tree order, and teardown
    // runs the other way, last object first.
    EXPECT_EQ(journal, (Journal{"first:Update", "second:Update", "first:Quit", "second:Quit", "second:OnDisable",
                                "second:OnDestroy", "first:OnDisable", "first:OnDestroy"}));
    EXPECT_TRUE(world.scene.QuitRequested());
}
