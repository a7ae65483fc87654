/*
 * Runs SaveManager inside small game worlds and compares the bytes it leaves on disk, its log
 * lines and the problems it reports. Test components register and read their own section while
 * they awake, so the manager has to be added before them, and a file meant to be loaded has to be
 * written before the manager. Saves are then caused by a pause, a quit, a direct Save() or the end
 * of the world. The later tests put folders, links, a tiny disk or damaged text in the way, to
 * check that an earlier save is kept until a replacement is possible.
 */
#include <filesystem>
#include <optional>
#include <string>

#include <sys/mount.h>

#include <gtest/gtest.h>

#include "core/CapturingLogSink.h"
#include "services/SaveManager.h"
#include "support/GameWorld.h"

using namespace core;
using namespace services;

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
        // A zero value is left out, so a counter at its default saves an empty section, written as
        // {}.
        if (value != 0) {
            section.Add("value", value);
        }
        return section;
    }

    int value = 0;
    // What the manager returned at load time. None means the file had no section under this id,
    // while an empty object means it had one with nothing in it.
    JsonNode loaded;

protected:
    void Awake() override
    {
        // Instance() is used directly, so a SaveManager must already exist when a Counter awakes.
        SaveManager::Instance()->Register(*this);
        loaded = SaveManager::Instance()->LoadSave(*this);
        // A missing section or key reads as 0. This runs while the component is being added, so a
        // value that a test sets on the returned pointer comes later and is not overwritten.
        value = loaded["value"].AsInt();
    }

private:
    std::string id;
};

// A saveable that finds its saved section unusable (as the game manager does with a puzzle
// it cannot restore) and asks for a copy of the file before it writes a fresh one.
class Refuser : public engine::Component, public ISaveable {
public:
    std::string SaveId() const override { return "refuser"; }
    SaveMap Save() override { return {}; }
    // Also stays false when there was no section to refuse, so a test has to supply one for the
    // result to mean anything.
    bool copyKept = false;

protected:
    void Awake() override
    {
        SaveManager::RegisterWithInstance(*this);
        // Whatever the section holds counts as unusable. The copy is asked for during loading,
        // before a save can replace the only file that has the old data.
        if (!SaveManager::LoadSectionOf(*this).IsNone()) {
            copyKept = SaveManager::Instance()->KeepCopyAside("the refuser's section is refused");
        }
    }
};

// A folder with a tmpfs of `kilobytes` mounted on it, for as long as this lives; Mounted()
// is false where mounting is not allowed (not root).
class SmallDisk {
public:
    SmallDisk(const std::filesystem::path& folder, int kilobytes) : folder(folder)
    {
        // The folder has to exist first, as mount needs a directory to attach to.
        std::filesystem::create_directories(folder);
        const std::string size = "size=" + std::to_string(kilobytes) + "k";
        // On failure the plain folder stays usable but has no size limit, so callers must ask
        // Mounted() before relying on one.
        mounted = ::mount("tmpfs", folder.c_str(), "tmpfs", 0, size.c_str()) == 0;
    }
    ~SmallDisk()
    {
        // Only a mount made here is undone. MNT_DETACH takes it out of the tree at once, even if
        // something still has a file open in it.
        if (mounted) {
            ::umount2(folder.c_str(), MNT_DETACH);
        }
    }
    // A copy would unmount the same folder a second time.
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool Mounted() const { return mounted; }

private:
    std::filesystem::path folder;
    bool mounted = false;
};

// The id serves as both the object's name and the section key. Without a parent the object goes
// under Managers(), and tests pass the canvas when the counter has to be destroyed before the save
// manager.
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
        // The ids are not in alphabetical order, so sorted output would differ from the expected
        // text.
        AddCounter(world, "zeta")->value = 3;
        AddCounter(world, "alpha")->value = -1;
        AddCounter(world, "empty");
        world.Pause();
        EXPECT_EQ(world.SaveText(), R"({"zeta":{"value":3},"alpha":{"value":-1},"empty":{}})");
    }
    // The first world is gone, so the values can come only from the file. Registering in another
    // order shows that sections are found by key and not by position.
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
    // Loading must not create the file. It first appears with the save at the pause.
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
    // Changes the file after it was loaded. Finding "b" afterwards would mean the manager had gone
    // back to disk.
    world.WriteSaveText(R"({"b":{"value":2}})");
    EXPECT_TRUE(saves->LoadSave("b").IsNone()) << "the file on disk is not read again";
    // A section that no component claimed can still be read from the loaded data, though the next
    // save drops it.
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
    // Set after the save, so a save at resume would put 2 in the file.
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
    // The counter is destroyed before the manager, so the save has to happen before teardown
    // starts. One made later would miss this section.
    world.Quit();
    EXPECT_EQ(ReadFile(folder / "save.json"), R"({"c":{"value":5}})");
}

TEST(SaveManager, OrderlyQuitWritesTheFileOnce)
{
    // Counts the writes after the saveable itself is gone.
    struct CountingSaveable : engine::Component, ISaveable {
        // Holds a reference to the test's own variable, so the count can still be read when the
        // component is gone. That variable must outlive the world and is declared before it.
        explicit CountingSaveable(int& writes) : writes(writes) {}
        std::string SaveId() const override { return "counting"; }
        SaveMap Save() override
        {
            ++writes;
            return {};
        }
        void Awake() override { SaveManager::RegisterWithInstance(*this); }
        int& writes;
    };
    int writes = 0;
    GameWorld world;
    world.AddManager<SaveManager>();
    // Beside the save manager, so it is alive until the manager goes.
    world.AddManagerWith<CountingSaveable>(writes);
    world.Step();
    world.Quit();
    // The saveable is still alive when the manager is destroyed, so a save repeated at that point
    // would make this 2.
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(world.SaveText(), R"({"counting":{}})");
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
        // Not saved before the world ends. By the time the manager is destroyed the counter is
        // gone, and writing then would drop section "c", so the file has to keep the 1 from the
        // pause.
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
        // Nothing pauses, quits or calls Save() in this scope, so the file can only come from the
        // manager's own destruction.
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
    // Lets the requested destruction take effect, so the saveable is off the manager's list before
    // the save.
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
    // A repeated id does not make the save fail. The section registered first is written and the
    // later one is left out, with an error in the log.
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
    // This value must not reach the disk while a folder occupies the temporary file's name,
    // because the new text goes there before it replaces the save.
    counter->value = 2;
    EXPECT_FALSE(saves->Save());
    EXPECT_EQ(world.SaveText(), R"({"c":{"value":1}})");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "save.json.tmp")) << log.Text();

    // The next save writes again.
    std::filesystem::remove(world.DataFolder() / "save.json.tmp");
    // One failed write does not turn saving off, so the same manager succeeds once the name is
    // free.
    EXPECT_TRUE(saves->Save());
    EXPECT_EQ(world.SaveText(), R"({"c":{"value":2}})");
}

TEST(SaveManager, UnreadableFileIsKeptAsideBeforeAFreshOneIsWritten)
{
    // The first three are not complete JSON: an empty file, an object without its last brace, and
    // plain words. The others are valid JSON whose root is not an object, and must be treated the
    // same way.
    const std::string unreadable[] = {"", "{\"c\":{\"value\":3}", "not json at all", "[1,2,3]", "\"text\"", "null"};
    for (const std::string& content : unreadable) {
        SCOPED_TRACE("content: " + content);
        GameWorld world;
        CapturingLogSink log;
        // An earlier bad file already sits at the kept-aside name, so the move has to replace it.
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
        // Saving afterwards must leave the kept copy as it was.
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

    // The unreadable text exists nowhere else, so saving would destroy it. The manager has to
    // refuse for as long as the move fails.
    EXPECT_FALSE(saves->Save());
    EXPECT_EQ(world.SaveText(), "garbage");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "could not be kept aside")) << log.Text();

    std::filesystem::remove_all(world.DataFolder() / "save.json.bad");
    // Save() tries the move again before it writes, so clearing the obstacle is enough and no
    // restart is needed.
    EXPECT_TRUE(saves->Save());
    EXPECT_EQ(ReadFile(world.DataFolder() / "save.json.bad"), "garbage");
    EXPECT_EQ(world.SaveText(), R"({"c":{"value":1}})");
}

TEST(SaveManager, ARefusedSectionWhoseCopyCannotBeKeptAsideTurnsSavingOff)
{
    // A save with a big refused section, so its copy needs room a tiny disk does not have
    // while the fresh (small) save would fit.
    const std::string previous = R"({"refuser":{"junk":")" + std::string(12000, 'x') + R"("}})";
    enum class Obstacle { FolderInTheWay, FullDisk };
    for (const Obstacle obstacle : {Obstacle::FolderInTheWay, Obstacle::FullDisk}) {
        SCOPED_TRACE(obstacle == Obstacle::FolderInTheWay ? "a folder at save.json.bad" : "a full disk");
        TempFolder outer;
        const std::filesystem::path folder = outer / "data";
        // Declared after outer and before the world, so in reverse order the world ends first,
        // then the disk is unmounted, then the temporary folder goes.
        std::optional<SmallDisk> disk;
        if (obstacle == Obstacle::FullDisk) {
            // With 4 KB pages the disk has five. The previous save is 12023 bytes and takes three,
            // so its copy would need three more and only two are left, while the fresh save fits
            // in one.
            disk.emplace(folder, 20);
            if (!disk->Mounted()) {
                // Leaves the whole test, but the folder case comes first in the list and has
                // already run.
                GTEST_SKIP() << "cannot mount a 20 KB tmpfs here (needs root)";
            }
        } else {
            std::filesystem::create_directories(folder / "save.json.bad" / "x");
        }
        // Written after the mount, since a file put there earlier would be hidden beneath it.
        WriteFile(folder / "save.json", previous);
        CapturingLogSink log;
        GameWorld world(folder);
        auto* saves = world.AddManager<SaveManager>();
        auto* refuser = world.AddManagerWith<Refuser>();
        EXPECT_FALSE(refuser->copyKept);

        EXPECT_FALSE(saves->Save());
        EXPECT_FALSE(saves->Save());
        // Compared inside EXPECT_TRUE, so a failure does not print 12000 characters.
        EXPECT_TRUE(world.SaveText() == previous) << "the save the copy is missing for is not replaced";
        EXPECT_TRUE(log.Contains(LogLevel::Error, "saving is off")) << log.Text();
        // Two refused saves still leave a single entry.
        EXPECT_EQ(saves->Problems(), std::vector<SaveProblem>{SaveProblem::SavingOff});

        // Once the copy can be made, saving resumes.
        std::filesystem::remove_all(folder / "save.json.bad");
        // The folder case has nothing mounted. On the small disk 64 KB is 16 pages of 4 KB, enough
        // for two files of three pages and the small new save.
        if (obstacle == Obstacle::FullDisk) {
            // Room for the copy and then the fresh save.
            ::mount("tmpfs", folder.c_str(), "tmpfs", MS_REMOUNT, "size=64k");
        }
        // The missing copy is made first and the fresh save written after it, as the next two
        // checks show.
        EXPECT_TRUE(saves->Save());
        EXPECT_TRUE(ReadFile(folder / "save.json.bad") == previous);
        EXPECT_EQ(world.SaveText(), R"({"refuser":{}})");
    }
}

TEST(SaveManager, DuplicateKeysAtAnyLevelKeepACopyAside)
{
    struct Case {
        const char* text;
        const char* key;
    };
    // The reported key is a path from the root joined by slashes. A list adds its own key but no
    // index, so a repeat inside the first element of c's list is "c/list/a".
    const Case cases[] = {
        {R"({"c":{"value":1},"other":{},"c":{"value":2}})", "c"},
        {R"({"c":{"value":1,"value":2}})", "c/value"},
        {R"({"c":{"list":[{"a":1,"a":1}]}})", "c/list/a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        GameWorld world;
        CapturingLogSink log;
        world.WriteSaveText(c.text);
        auto* saves = world.AddManager<SaveManager>();
        AddCounter(world, "c");
        EXPECT_EQ(ReadFile(world.DataFolder() / "save.json.bad"), c.text);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("the key \"") + c.key + "\" appears twice"))
            << log.Text();
        EXPECT_EQ(saves->Problems(), std::vector<SaveProblem>{SaveProblem::DamagedFileKept});
        // The copy exists, so the original may now be overwritten.
        EXPECT_TRUE(saves->Save());
    }
}

TEST(SaveManager, ASaveFileThatIsAFolderIsReportedOnce)
{
    GameWorld world;
    CapturingLogSink log;
    // The inner folder makes the path a non-empty directory, which a file cannot replace by
    // renaming.
    std::filesystem::create_directories(world.SavePath() / "inside");
    auto* saves = world.AddManager<SaveManager>();
    AddCounter(world, "a");
    AddCounter(world, "b");
    EXPECT_FALSE(saves->Save());
    EXPECT_FALSE(saves->Save());
    // Two saveables loaded and two saves failed, yet the log holds one error, so a lasting
    // obstacle does not fill it.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << log.Text();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is a folder, not a file")) << log.Text();
    EXPECT_EQ(saves->Problems(), std::vector<SaveProblem>{SaveProblem::WriteFailed});
    EXPECT_TRUE(std::filesystem::is_directory(world.SavePath() / "inside"));
}

TEST(SaveManager, ALinkedSaveFileStaysALink)
{
    GameWorld world;
    const std::filesystem::path real = world.DataFolder() / "kept" / "real.json";
    std::filesystem::create_directories(real.parent_path());
    WriteFile(real, R"({"c":{"value":2}})");
    // The target is relative and is resolved from the link's own folder, so it leads to real.json
    // under the data folder.
    std::filesystem::create_symlink("kept/real.json", world.SavePath());
    auto* saves = world.AddManager<SaveManager>();
    Counter* counter = AddCounter(world, "c");
    EXPECT_EQ(counter->value, 2);
    counter->value = 3;
    EXPECT_TRUE(saves->Save());
    // Renaming a new file over the link would leave a plain file here and old data in real.json.
    // The save has to replace the file the link leads to.
    EXPECT_TRUE(std::filesystem::is_symlink(world.SavePath()));
    EXPECT_EQ(ReadFile(real), R"({"c":{"value":3}})");
}

TEST(SaveManager, APlantedLinkAtTheKeptAsideNameIsReplacedNotWrittenThrough)
{
    GameWorld world;
    const std::filesystem::path victim = world.DataFolder() / "victim.txt";
    WriteFile(victim, "someone else's file");
    std::filesystem::create_symlink(victim, world.DataFolder() / "save.json.bad");
    // The temporary name is linked as well, because a copy written through either link would
    // overwrite victim.txt.
    std::filesystem::create_symlink(victim, world.DataFolder() / "save.json.bad.tmp");
    world.WriteSaveText(R"({"refuser":{"bad":1}})");
    world.AddManager<SaveManager>();
    EXPECT_TRUE(world.AddManagerWith<Refuser>()->copyKept);
    EXPECT_EQ(ReadFile(victim), "someone else's file");
    EXPECT_FALSE(std::filesystem::is_symlink(world.DataFolder() / "save.json.bad"));
    EXPECT_EQ(ReadFile(world.DataFolder() / "save.json.bad"), R"({"refuser":{"bad":1}})");
}

TEST(SaveManager, AHugeSaveFileIsKeptAsideUnread)
{
    GameWorld world;
    CapturingLogSink log;
    // This is valid JSON with a usable "c" section, so size is the only reason to reject it. The
    // text around the padding is 24 characters before and 2 after, which gives the 26 extra bytes
    // checked below.
    world.WriteSaveText(R"({"c":{"value":1},"pad":")" + std::string(SaveManager::MaxFileBytes, ' ') + R"("})");
    auto* saves = world.AddManager<SaveManager>();
    EXPECT_TRUE(AddCounter(world, "c")->loaded.IsNone());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "bytes allowed")) << log.Text();
    EXPECT_EQ(std::filesystem::file_size(world.DataFolder() / "save.json.bad"), SaveManager::MaxFileBytes + 26);
    EXPECT_EQ(saves->Problems(), std::vector<SaveProblem>{SaveProblem::DamagedFileKept});
}

TEST(SaveManager, EachKindOfProblemIsAnnouncedOnce)
{
    GameWorld world;
    auto* saves = world.AddManager<SaveManager>();
    std::vector<SaveProblem> announced;
    // Appended to the manager's list of callbacks, so it hears of problems from here on.
    saves->OnSaveProblem.push_back([&](SaveProblem problem) { announced.push_back(problem); });
    // A folder at the temporary name makes both saves fail in the same way, and the second failure
    // must not be announced again.
    std::filesystem::create_directory(world.DataFolder() / "save.json.tmp");
    EXPECT_FALSE(saves->Save());
    EXPECT_FALSE(saves->Save());
    EXPECT_EQ(announced, std::vector<SaveProblem>{SaveProblem::WriteFailed});
}

}  // namespace
