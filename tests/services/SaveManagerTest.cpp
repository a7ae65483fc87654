#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/CapturingLogSink.h"
#include "services/SaveManager.h"
#include "support/GameWorld.h"

using namespace services;

using namespace core;

namespace {

using testsupport::GameWorld;
using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;

// A saveable component with one counter, registered and loaded the way managers do it.
class Counter : public engine::Component, public ISaveable {
public:
    explicit Counter(std::string id) : id(std::move(id)) {}

    std::string SaveId() const override { return id; }
    SaveMap Save() override
    {
        SaveMap section;
        if (value != 0) {
            section.Add("value", value);
        }
        return section;
    }

    int value = 0;
    JsonNode loaded;

protected:
    void Awake() override
    {
        SaveManager::Instance()->Register(*this);
        loaded = SaveManager::Instance()->LoadSave(*this);
        value = loaded["value"].AsInt();
    }

private:
    std::string id;
};

Counter* AddCounter(GameWorld& world, const std::string& id, engine::SceneObject* parent = nullptr)
{
    engine::SceneObject* object = (parent ? parent : &world.Managers())->CreateChild(id);
    return object->AddComponent<Counter>(id);
}

TEST(SaveManager, WritesSectionsInRegistrationOrderAndReadsThemBackByKey)
{
    TempFolder folder;
    {
        GameWorld world(folder.Path());
        world.AddManager<SaveManager>();
        AddCounter(world, "zeta")->value = 3;
        AddCounter(world, "alpha")->value = -1;
        AddCounter(world, "empty");
        world.Pause();
        EXPECT_EQ(world.SaveText(), R"({"zeta":{"value":3},"alpha":{"value":-1},"empty":{}})");
    }
    GameWorld next(folder.Path());
    next.AddManager<SaveManager>();
    Counter* empty = AddCounter(next, "empty");
    Counter* alpha = AddCounter(next, "alpha");
    EXPECT_EQ(alpha->value, -1);
    EXPECT_TRUE(empty->loaded.IsObject()) << "an empty section is present, not none";
    EXPECT_TRUE(AddCounter(next, "unknown")->loaded.IsNone());
}

TEST(SaveManager, NoSaveablesWritesAnEmptyObjectAndSavingTwiceIsByteIdentical)
{
    GameWorld world;
    auto* saves = world.AddManager<SaveManager>();
    ASSERT_TRUE(saves->Save());
    EXPECT_EQ(world.SaveText(), "{}");

    AddCounter(world, "c")->value = 7;
    ASSERT_TRUE(saves->Save());
    const std::string first = world.SaveText();
    ASSERT_TRUE(saves->Save());
    EXPECT_EQ(world.SaveText(), first);
}

TEST(SaveManager, NoFileLeavesDefaultsAndTheFirstSaveCreatesIt)
{
    GameWorld world;
    world.AddManager<SaveManager>();
    Counter* counter = AddCounter(world, "c");
    EXPECT_TRUE(counter->loaded.IsNone());
    EXPECT_FALSE(std::filesystem::exists(world.SavePath()));
    world.Pause();
    EXPECT_EQ(world.SaveText(), R"({"c":{}})");
}

TEST(SaveManager, FileIsReadOnceAndOverwrittenByTheNextSave)
{
    GameWorld world;
    world.WriteSaveText(R"({"a":{"value":1},"old":{"value":9}})");
    auto* saves = world.AddManager<SaveManager>();
    AddCounter(world, "a");
    world.WriteSaveText(R"({"b":{"value":2}})");
    EXPECT_TRUE(saves->LoadSave("b").IsNone()) << "the file on disk is not read again";
    EXPECT_EQ(saves->LoadSave("old")["value"].AsInt(), 9);

    world.Pause();
    EXPECT_EQ(world.SaveText(), R"({"a":{"value":1}})") << "sections nobody registered disappear";
}

TEST(SaveManager, SavesAtPauseNotAtResume)
{
    GameWorld world;
    world.AddManager<SaveManager>();
    Counter* counter = AddCounter(world, "c");
    counter->value = 1;
    world.Pause();
    counter->value = 2;
    world.Resume();
    EXPECT_EQ(world.SaveText(), R"({"c":{"value":1}})");
}

TEST(SaveManager, OrderlyQuitSavesEverySaveableWhateverTheTeardownOrder)
{
    TempFolder folder;
    GameWorld world(folder.Path());
    world.AddManager<SaveManager>();
    // On the canvas, which teardown destroys before the managers.
    Counter* counter = AddCounter(world, "c", &world.Canvas());
    counter->value = 5;
    world.Quit();
    EXPECT_EQ(ReadFile(folder / "save.json"), R"({"c":{"value":5}})");
}

TEST(SaveManager, TeardownWithoutQuitKeepsTheLastFullSaveWhenASaveableIsAlreadyGone)
{
    TempFolder folder;
    CapturingLogSink log;
    {
        GameWorld world(folder.Path());
        world.AddManager<SaveManager>();
        Counter* counter = AddCounter(world, "c", &world.Canvas());
        counter->value = 1;
        world.Pause();
        counter->value = 2;
    }
    EXPECT_EQ(ReadFile(folder / "save.json"), R"({"c":{"value":1}})");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[SaveManager] Not saving at destruction")) << log.Text();
}

TEST(SaveManager, TeardownWithoutQuitSavesWhenEverySaveableIsAlive)
{
    TempFolder folder;
    {
        GameWorld world(folder.Path());
        world.AddManager<SaveManager>("a_saves");
        // A child of the manager's own object goes down with it.
        AddCounter(world, "c", &world.Managers())->value = 4;
    }
    EXPECT_EQ(ReadFile(folder / "save.json"), R"({"c":{"value":4}})");
}

TEST(SaveManager, DestroyedSaveableIsDroppedFromTheFile)
{
    GameWorld world;
    auto* saves = world.AddManager<SaveManager>();
    AddCounter(world, "kept")->value = 1;
    engine::Destroy(&AddCounter(world, "gone")->Owner());
    world.Step();
    ASSERT_TRUE(saves->Save());
    EXPECT_EQ(world.SaveText(), R"({"kept":{"value":1}})");
    EXPECT_EQ(saves->Saveables().size(), 1u);
}

TEST(SaveManager, DuplicateIdWritesTheFirstSectionAndLogsAnError)
{
    GameWorld world;
    CapturingLogSink log;
    auto* saves = world.AddManager<SaveManager>();
    AddCounter(world, "twin")->value = 1;
    AddCounter(world, "twin")->value = 2;
    ASSERT_TRUE(saves->Save());
    EXPECT_EQ(world.SaveText(), R"({"twin":{"value":1}})");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "two saveables have the id \"twin\"")) << log.Text();
}

TEST(SaveManager, LogsTheSaveFilePathWhenFirstActive)
{
    GameWorld world;
    CapturingLogSink log;
    world.AddManager<SaveManager>();
    world.Step();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Save file path: " + world.SavePath().string())) << log.Text();
}

TEST(SaveManager, ReplacesTheFileAtomically)
{
    GameWorld world;
    CapturingLogSink log;
    auto* saves = world.AddManager<SaveManager>();
    Counter* counter = AddCounter(world, "c");
    counter->value = 1;
    ASSERT_TRUE(saves->Save());
    EXPECT_FALSE(std::filesystem::exists(world.DataFolder() / "save.json.tmp")) << "no temporary left behind";

    // A write that cannot even start leaves the previous save whole.
    std::filesystem::create_directory(world.DataFolder() / "save.json.tmp");
    counter->value = 2;
    EXPECT_FALSE(saves->Save());
    EXPECT_EQ(world.SaveText(), R"({"c":{"value":1}})");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "save.json.tmp")) << log.Text();

    // The next save writes again.
    std::filesystem::remove(world.DataFolder() / "save.json.tmp");
    EXPECT_TRUE(saves->Save());
    EXPECT_EQ(world.SaveText(), R"({"c":{"value":2}})");
}

TEST(SaveManager, UnreadableFileIsKeptAsideBeforeAFreshOneIsWritten)
{
    const std::string unreadable[] = {"", "{\"c\":{\"value\":3}", "not json at all", "[1,2,3]", "\"text\"", "null"};
    for (const std::string& content : unreadable) {
        SCOPED_TRACE("content: " + content);
        GameWorld world;
        CapturingLogSink log;
        WriteFile(world.DataFolder() / "save.json.bad", "an older bad file");
        world.WriteSaveText(content);

        world.AddManager<SaveManager>();
        Counter* counter = AddCounter(world, "c");
        EXPECT_TRUE(counter->loaded.IsNone());
        EXPECT_EQ(ReadFile(world.DataFolder() / "save.json.bad"), content)
            << "the newest bad file replaces an older one";
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "kept aside as")) << log.Text();

        counter->value = 8;
        world.Pause();
        EXPECT_EQ(world.SaveText(), R"({"c":{"value":8}})");
        EXPECT_EQ(ReadFile(world.DataFolder() / "save.json.bad"), content);
    }
}

TEST(SaveManager, RefusesToSaveOverAnUnreadableFileThatCouldNotBeKeptAside)
{
    GameWorld world;
    CapturingLogSink log;
    // A non-empty folder where the kept-aside copy would go makes the rename fail.
    std::filesystem::create_directories(world.DataFolder() / "save.json.bad" / "x");
    world.WriteSaveText("garbage");
    auto* saves = world.AddManager<SaveManager>();
    AddCounter(world, "c")->value = 1;

    EXPECT_FALSE(saves->Save());
    EXPECT_EQ(world.SaveText(), "garbage");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "could not be kept aside")) << log.Text();

    std::filesystem::remove_all(world.DataFolder() / "save.json.bad");
    EXPECT_TRUE(saves->Save());
    EXPECT_EQ(ReadFile(world.DataFolder() / "save.json.bad"), "garbage");
    EXPECT_EQ(world.SaveText(), R"({"c":{"value":1}})");
}

}  // namespace
