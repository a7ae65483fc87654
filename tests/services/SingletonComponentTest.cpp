/*
 * Checks how a manager type's single slot is claimed, looked up and emptied again. The state under
 * test belongs to the type, not to a world, so the tests build fresh worlds and look at what a
 * lookup returns before a claim, after a rival claim, after destruction and after the whole scene
 * is gone. Warnings are read back through a log sink that is created before the calls that should
 * write them.
 */
#include <gtest/gtest.h>

#include "core/CapturingLogSink.h"
#include "services/SingletonComponent.h"
#include "support/GameWorld.h"

using namespace core;
using namespace services;

namespace {

class RadioManager : public SingletonComponent<RadioManager> {};
// No test places this type, so its lookup has nothing to find.
class NeverPlacedManager : public SingletonComponent<NeverPlacedManager> {};

// Asks for RadioManager while being created, before RadioManager's own Awake has run.
class EarlyCaller : public engine::Component {
public:
    // Starts as the opposite of the expected answer, so the test fails if Awake never runs.
    bool existedBefore = true;
    RadioManager* found = nullptr;

protected:
    void Awake() override
    {
        existedBefore = RadioManager::Exists();
        found = RadioManager::Instance();
    }
};

TEST(SingletonComponent, InstanceBeforeCreationFindsTheSceneComponentAndItsOwnClaimThenSucceeds)
{
    testsupport::GameWorld world;
    CapturingLogSink log;
    // Both components join the scene together; the caller's Awake runs first.
    auto tree = engine::SceneObject::Create("managers");
    auto* caller = tree->AddComponent<EarlyCaller>();
    auto* radio = tree->AddComponent<RadioManager>();
    world.Scene().Add(std::move(tree));

    EXPECT_FALSE(caller->existedBefore) << "Exists never searches";
    EXPECT_EQ(caller->found, radio);
    // The early lookup must not block the component's own claim: SetInstance also returns true for
    // the component that already holds the slot.
    EXPECT_TRUE(radio->SetInstance());
    EXPECT_EQ(RadioManager::Instance(), radio);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u) << log.Text();
}

TEST(SingletonComponent, SecondComponentWarnsAndTheFirstKeepsTheSlot)
{
    testsupport::GameWorld world;
    CapturingLogSink log;
    auto* first = world.AddManager<RadioManager>();
    auto* second = world.AddManager<RadioManager>();

    EXPECT_EQ(RadioManager::Instance(), first);
    EXPECT_FALSE(second->SetInstance());
    EXPECT_TRUE(first->SetInstance());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[SingletonComponent] Instance already set for type RadioManager"))
        << log.Text();
}

TEST(SingletonComponent, MissingManagerIsNullWithTheWarning)
{
    testsupport::GameWorld world;
    CapturingLogSink log;
    EXPECT_EQ(NeverPlacedManager::Instance(), nullptr);
    EXPECT_FALSE(NeverPlacedManager::Exists());
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "[SingletonComponent] Returning null instance for component of type NeverPlacedManager."))
        << log.Text();
}

TEST(SingletonComponent, DestroyedManagerReadsAsNoneAndANewOneCanClaim)
{
    testsupport::GameWorld world;
    auto* first = world.AddManager<RadioManager>();
    ASSERT_TRUE(RadioManager::Exists());
    engine::Destroy(&first->Owner());
    // The slot is only read after a step, which lets the requested destruction be carried out.
    world.Step();
    EXPECT_FALSE(RadioManager::Exists());

    auto* second = world.AddManager<RadioManager>();
    EXPECT_EQ(RadioManager::Instance(), second);
}

TEST(SingletonComponent, SlotDoesNotOutliveItsScene)
{
    {
        testsupport::GameWorld world;
        world.AddManager<RadioManager>();
        ASSERT_TRUE(RadioManager::Exists());
    }
    EXPECT_FALSE(RadioManager::Exists());
    testsupport::GameWorld next;
    auto* fresh = next.AddManager<RadioManager>();
    EXPECT_EQ(RadioManager::Instance(), fresh);
}

}  // namespace
