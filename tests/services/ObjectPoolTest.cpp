/*
 * Drives ObjectPool through taking, returning and destroying objects, and checks their parent,
 * active state and pool marker after each stage. A pool clones a template, parks free objects
 * under a container and moves a taken one to the parent it is given. By default a free object is
 * made inactive, while a GroupControl pool leaves it active and switches its CanvasGroup instead.
 * Each clone carries a PoolObject that leads back to its pool, which is what the static return
 * relies on.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/CapturingLogSink.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "services/ObjectPool.h"
#include "support/GameWorld.h"

using namespace core;
using namespace services;

namespace {

using engine::SceneObject;

// How many times the template ran: clones must come from fresh builds.
struct PoolWorld : testsupport::GameWorld {
    // Raised by the template's function on each run, so it tells a newly built object from a
    // reused one.
    int builds = 0;
    SceneObject* parking = nullptr;
    SceneObject* board = nullptr;
    // The function captures this, so it is tied to the address of this world and must not be used
    // after the world is gone.
    engine::Template item{"item", [this] {
                              ++builds;
                              auto root = SceneObject::Create("item");
                              root->Transform().SetFixed({0.5f, 0.5f}, {50.0f, 50.0f});
                              root->AddComponent<engine::Image>();
                              return root;
                          }};

    PoolWorld()
    {
        parking = ObjectPool::CreatePoolContainer(Canvas(), "item_pool");
        board = Canvas().CreateChild("board");
    }
};

TEST(ObjectPool, ContainerIsAnInactiveChildWithTheName)
{
    PoolWorld world;
    EXPECT_EQ(world.parking->Parent(), &world.Canvas());
    EXPECT_EQ(world.parking->Name(), "item_pool");
    EXPECT_FALSE(world.parking->ActiveSelf());
}

TEST(ObjectPool, InitialObjectsAreFreeHiddenAndParked)
{
    PoolWorld world;
    ObjectPool pool(world.item, 1, *world.parking);
    ASSERT_EQ(pool.PoolObjects().size(), 1u);
    PoolObject* only = pool.PoolObjects()[0];
    // The default behaviour hides an object by making it inactive, so there is no group to control
    // and GroupControl() is null.
    EXPECT_TRUE(only->IsInPool());
    EXPECT_EQ(only->Pool(), &pool);
    EXPECT_FALSE(only->Owner().ActiveSelf());
    EXPECT_EQ(only->Owner().Parent(), world.parking);
    EXPECT_EQ(only->GroupControl(), nullptr);
    EXPECT_TRUE(only->IsAwake()) << "joined the scene";

    // A negative starting count is treated as zero rather than as an error.
    ObjectPool empty(world.item, -3, *world.parking);
    EXPECT_TRUE(empty.PoolObjects().empty());
}

TEST(ObjectPool, TakingMoreThanItHoldsGrowsAndReusesTheOldestFirst)
{
    PoolWorld world;
    ObjectPool pool(world.item, 1, *world.parking);
    bool instantiated[3] = {};
    SceneObject* taken[3] = {};
    // The pool holds one object, so the first take reuses it and the next two clone: 1 + 2 = 3
    // template runs.
    for (int i = 0; i < 3; ++i) {
        taken[i] = pool.GetObject(*world.board, instantiated[i]);
    }
    EXPECT_FALSE(instantiated[0]);
    EXPECT_TRUE(instantiated[1]);
    EXPECT_TRUE(instantiated[2]);
    EXPECT_EQ(world.builds, 3);
    EXPECT_NE(taken[1], taken[2]);
    for (SceneObject* object : taken) {
        EXPECT_TRUE(object->ActiveInHierarchy());
        EXPECT_FALSE(object->GetComponent<PoolObject>()->IsInPool());
    }

    pool.ReturnAllObjectsToPool();
    for (SceneObject* object : taken) {
        EXPECT_EQ(object->Parent(), world.parking);
        EXPECT_FALSE(object->ActiveSelf());
    }
    // Starts as the opposite of the expected result, so the check below proves that GetObject
    // writes false and does not just leave the flag alone.
    bool again = true;
    // All three are free again at this point, so only the search order decides which one comes
    // out.
    EXPECT_EQ(pool.GetObject(again), taken[0]) << "lowest index first";
    EXPECT_FALSE(again);
    EXPECT_EQ(taken[0]->Parent(), world.parking) << "no parent given: stays parked";
    EXPECT_EQ(world.builds, 3) << "no clone after the pool has grown";
}

TEST(ObjectPool, GroupControlPoolKeepsObjectsActiveAndSwitchesTheirGroup)
{
    PoolWorld world;
    SceneObject* shelf = world.Canvas().CreateChild("shelf");  // active parking
    ObjectPool pool(world.item, 1, *shelf, PoolBehaviour::GroupControl);
    PoolObject* marker = pool.PoolObjects()[0];
    // The item template has no CanvasGroup, so the pool must have added this one.
    engine::CanvasGroup* group = marker->GroupControl();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(marker->Owner().GetComponents<engine::CanvasGroup>().size(), 1u);

    // Looks at the same marker and group after each change, so the three calls also show that the
    // pool keeps using one group.
    auto expectGroup = [&](bool active, float alpha, bool interactable, bool blocks) {
        EXPECT_EQ(marker->Owner().ActiveSelf(), active);
        EXPECT_FLOAT_EQ(group->Alpha(), alpha);
        EXPECT_EQ(group->Interactable(), interactable);
        EXPECT_EQ(group->BlocksRaycasts(), blocks);
    };
    // A free object stays active here, so being invisible and closed to input comes from the group
    // alone.
    expectGroup(true, 0.0f, false, false);
    pool.GetObject();
    expectGroup(true, 1.0f, true, true);
    pool.ReturnObjectToPool(*marker);
    expectGroup(true, 0.0f, false, false);
}

TEST(ObjectPool, GroupControlPoolUsesATemplatesOwnGroup)
{
    PoolWorld world;
    engine::Template grouped("grouped", [] {
        auto root = SceneObject::Create("grouped");
        root->AddComponent<engine::CanvasGroup>();
        return root;
    });
    // The template brings its own group. A pool that added another without looking would leave two
    // on the object, and might switch the wrong one.
    ObjectPool pool(grouped, 1, *world.parking, PoolBehaviour::GroupControl);
    SceneObject& object = pool.PoolObjects()[0]->Owner();
    EXPECT_EQ(object.GetComponents<engine::CanvasGroup>().size(), 1u);
    EXPECT_EQ(pool.PoolObjects()[0]->GroupControl(), object.GetComponent<engine::CanvasGroup>());
}

TEST(ObjectPool, TakingWithAParentKeepsTheLocalPlacement)
{
    PoolWorld world;
    // The board is moved and scaled so that keeping the world placement would show: a local scale
    // of 0.5 under a parent scaled by 2 would have to become 0.25.
    world.board->Transform().SetAnchoredPosition({300.0f, -200.0f});
    world.board->Transform().SetLocalScale({2.0f, 2.0f});
    ObjectPool pool(world.item, 1, *world.parking);
    SceneObject& object = pool.PoolObjects()[0]->Owner();
    object.Transform().SetAnchoredPosition({10.0f, 20.0f});
    object.Transform().SetLocalRotation(15.0f);
    object.Transform().SetLocalScale({0.5f, 0.75f});

    EXPECT_EQ(pool.GetObject(*world.board), &object);
    EXPECT_EQ(object.Parent(), world.board);
    EXPECT_EQ(object.Transform().AnchoredPosition(), (engine::Vec2{10.0f, 20.0f}));
    EXPECT_FLOAT_EQ(object.Transform().LocalRotation(), 15.0f);
    EXPECT_EQ(object.Transform().LocalScale(), (engine::Vec2{0.5f, 0.75f}));
}

TEST(ObjectPool, TypedTakeGivesTheComponentOrNullAndTakesTheObjectEitherWay)
{
    PoolWorld world;
    ObjectPool pool(world.item, 2, *world.parking);
    engine::Image* image = pool.GetObject<engine::Image>(*world.board);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Owner().Parent(), world.board);

    // Null here means that the object has no such component, not that the take failed. The object
    // has left the pool all the same, and the caller gets no pointer to it from this call.
    EXPECT_EQ(pool.GetObject<engine::Text>(), nullptr);
    const std::vector<PoolObject*> objects = pool.PoolObjects();
    EXPECT_FALSE(objects[1]->IsInPool()) << "taken although it has no Text";
}

TEST(ObjectPool, StaticReturnReachesTheMarkersOwnPool)
{
    PoolWorld world;
    SceneObject* otherParking = ObjectPool::CreatePoolContainer(world.Canvas(), "other_pool");
    // Both pools start empty, so each take clones. They differ in container and behaviour, so a
    // return that reached the wrong pool would show in the parent, the active state or the alpha.
    ObjectPool first(world.item, 0, *world.parking);
    ObjectPool second(world.item, 0, *otherParking, PoolBehaviour::GroupControl);
    SceneObject* fromFirst = first.GetObject(*world.board);
    SceneObject* fromSecond = second.GetObject(*world.board);

    ObjectPool::ReturnObjectToPool(*fromFirst);
    ObjectPool::ReturnObjectToPool(*fromSecond);
    EXPECT_EQ(fromFirst->Parent(), world.parking);
    EXPECT_FALSE(fromFirst->ActiveSelf());
    EXPECT_EQ(fromSecond->Parent(), otherParking);
    EXPECT_TRUE(fromSecond->ActiveSelf());
    EXPECT_FLOAT_EQ(fromSecond->GetComponent<engine::CanvasGroup>()->Alpha(), 0.0f);
}

TEST(ObjectPool, ReturningAStrangerWarnsAndChangesNothing)
{
    PoolWorld world;
    // Has to exist before the return below, or the warning would not be captured.
    CapturingLogSink log;
    ObjectPool pool(world.item, 1, *world.parking);
    // Made directly on the board and not by a pool, so it has no PoolObject to lead anywhere.
    SceneObject* stranger = world.board->CreateChild("stranger");
    ObjectPool::ReturnObjectToPool(*stranger);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[ObjectPool] ReturnToPool: ")) << log.Text();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"stranger\" does not belong to any pool.")) << log.Text();
    EXPECT_EQ(stranger->Parent(), world.board);
    EXPECT_TRUE(stranger->ActiveSelf());
    EXPECT_EQ(pool.PoolObjects().size(), 1u);
    EXPECT_TRUE(pool.PoolObjects()[0]->IsInPool());
}

TEST(ObjectPool, ReturningAFreeObjectAgainKeepsOneEntry)
{
    PoolWorld world;
    ObjectPool pool(world.item, 1, *world.parking);
    PoolObject* marker = pool.PoolObjects()[0];
    // The object was not taken, so both the member and the static return meet one that is already
    // free.
    pool.ReturnObjectToPool(*marker);
    ObjectPool::ReturnObjectToPool(marker->Owner());
    EXPECT_EQ(pool.PoolObjects().size(), 1u);
    EXPECT_TRUE(marker->IsInPool());
    bool instantiated = true;
    pool.GetObject(instantiated);
    EXPECT_FALSE(instantiated);
    // The test's real probe: a second entry for the same object would be handed out here with
    // instantiated false. With one entry the pool is empty by now and has to clone.
    pool.GetObject(instantiated);
    EXPECT_TRUE(instantiated);
}

TEST(ObjectPool, ObjectsOutliveTheirPoolAndThenBelongToNone)
{
    PoolWorld world;
    CapturingLogSink log;
    SceneObject* object = nullptr;
    {
        ObjectPool pool(world.item, 1, *world.parking);
        object = pool.GetObject(*world.board);
    }
    // The pool is gone while its object is still in use. The object must no longer lead to it, so
    // the return ends in the same warning as for a stranger and leaves the object on the board.
    ObjectPool::ReturnObjectToPool(*object);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "does not belong to any pool.")) << log.Text();
    EXPECT_EQ(object->Parent(), world.board);
}

TEST(ObjectPool, DestroyAllObjectsRemovesTheMarkersOnly)
{
    PoolWorld world;
    ObjectPool pool(world.item, 2, *world.parking);
    SceneObject* object = pool.GetObject(*world.board);
    pool.DestroyAllObjects();
    // The checks wait for a step, so they promise nothing about markers being gone straight after
    // the call.
    world.Step();
    EXPECT_TRUE(pool.PoolObjects().empty());
    EXPECT_EQ(object->GetComponent<PoolObject>(), nullptr);
    EXPECT_EQ(object->Parent(), world.board);
    // Two were made and one was taken, which leaves one child in the container.
    EXPECT_EQ(world.parking->ChildCount(), 1u) << "the free one stays parked";
}

}  // namespace
