/*
 * Exercises Files against the real file system: whole-file writes and reads, renames, and what
 * happens when links or folders stand in the way. The tests build a Files over a TempFolder of
 * their own, declared first so that it is destroyed last and takes the data with it. Expected
 * failures show up as false results, and two tests also look for the matching error in a captured
 * log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "core/CapturingLogSink.h"
#include "engine/Files.h"

using namespace core;
using namespace engine;

namespace fs = std::filesystem;

namespace {

// The process id and the test name together make the path, so test processes running side by side
// do not share a folder.
struct TempFolder {
    TempFolder()
        : path(fs::temp_directory_path() / ("engine-files-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        // Clears what an earlier run with the same path left. The folder itself is not created
        // here; constructing Files does that.
        fs::remove_all(path);
    }
    ~TempFolder()
    {
        // With an error code remove_all reports failure instead of throwing; an exception leaving
        // a destructor would end the whole test program.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

}  // namespace

TEST(Files, CreatesTheDataFolderAndRoundTripsText)
{
    TempFolder temp;
    // Neither "data" nor its parent exists yet, so the constructor has to create both levels.
    Files files(temp.path / "data");
    EXPECT_TRUE(fs::is_directory(temp.path / "data"));
    const fs::path save = files.InData("save.json");
    EXPECT_FALSE(Files::Exists(save));
    EXPECT_FALSE(Files::ReadText(save));

    using namespace std::string_literals;
    // The s suffix keeps the literal's full length. Converted from a plain char pointer, the
    // string would stop at the NUL and the test would not cover the bytes after it.
    const std::string text = "{\"a\":1}\r\n\xC3\xA9 and a NUL \0 too"s;
    ASSERT_TRUE(Files::WriteTextAtomic(save, text));
    ASSERT_TRUE(Files::Exists(save));
    EXPECT_EQ(Files::ReadText(save).Value(), text) << "bytes as written, no newline translation";
}

TEST(Files, AtomicWriteReplacesWholeAndLeavesNoTemporary)
{
    TempFolder temp;
    Files files(temp.path);
    const fs::path save = files.InData("save.json");
    // Long first, short second: overwriting in place without truncating would leave 99,995 x's
    // behind "short".
    ASSERT_TRUE(Files::WriteTextAtomic(save, std::string(100000, 'x')));
    ASSERT_TRUE(Files::WriteTextAtomic(save, "short"));
    EXPECT_EQ(Files::ReadText(save).Value(), "short");
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(temp.path)) {
        ++entries;
    }
    EXPECT_EQ(entries, 1) << "the temporary file is gone";
}

TEST(Files, AFailedWriteKeepsThePreviousContent)
{
    TempFolder temp;
    Files files(temp.path);
    const fs::path save = files.InData("save.json");
    ASSERT_TRUE(Files::WriteTextAtomic(save, "previous"));
    // A folder where the temporary file must go: the write fails (also for root).
    fs::create_directory(files.InData("save.json.tmp"));

    CapturingLogSink log;
    EXPECT_FALSE(Files::WriteTextAtomic(save, "new"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "WriteTextAtomic"));
    // The write failed at the temporary name, before anything touched save.json, so the old text
    // is still whole.
    EXPECT_EQ(Files::ReadText(save).Value(), "previous");
}

TEST(Files, RenameKeepsADamagedFileAside)
{
    TempFolder temp;
    Files files(temp.path);
    const fs::path save = files.InData("save.json");
    ASSERT_TRUE(Files::WriteTextAtomic(save, "{not json"));
    // An older .bad file already stands at the destination, so the rename has to replace it rather
    // than refuse.
    ASSERT_TRUE(Files::WriteTextAtomic(files.InData("save.json.bad"), "older damage"));
    EXPECT_TRUE(Files::Rename(save, files.InData("save.json.bad")));
    EXPECT_FALSE(Files::Exists(save));
    EXPECT_EQ(Files::ReadText(files.InData("save.json.bad")).Value(), "{not json");

    CapturingLogSink log;
    // The source was moved away above, so this rename has nothing to move: it returns false and
    // logs exactly one error.
    EXPECT_FALSE(Files::Rename(save, files.InData("other")));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

// A link planted where a temporary file goes is replaced, never written through, so the
// file it points at keeps its content.
TEST(Files, AtomicWriteNeverFollowsALinkAtTheTemporaryName)
{
    const char* temporaries[] = {"save.json.tmp", "save.json.bad.tmp"};
    for (const char* temporaryName : temporaries) {
        SCOPED_TRACE(temporaryName);
        TempFolder temp;
        Files files(temp.path / "data");
        const fs::path victim = temp.path / "victim.txt";
        ASSERT_TRUE(Files::WriteTextAtomic(victim, "the victim's own text"));
        fs::create_symlink(victim, files.InData(temporaryName));

        // Cuts the four characters of ".tmp" to get the name to write: "save.json.bad.tmp" gives
        // "save.json.bad", whose temporary is the planted link.
        std::string target = temporaryName;
        target.resize(target.size() - 4);
        ASSERT_TRUE(Files::WriteTextAtomic(files.InData(target), "saved"));
        EXPECT_EQ(Files::ReadText(files.InData(target)).Value(), "saved");
        EXPECT_EQ(Files::ReadText(victim).Value(), "the victim's own text");
        // symlink_status looks at the link itself, so a leftover link would be noticed even if its
        // target were gone.
        EXPECT_FALSE(fs::exists(fs::symlink_status(files.InData(temporaryName)))) << "no temporary left behind";
    }
}

// A link at the written name itself is replaced too, never written through; WriteTarget
// names the file a chain of links ends at, for a caller that wants to keep its link.
TEST(Files, AtomicWriteReplacesALinkAtTheNameAndWriteTargetFollowsIt)
{
    TempFolder temp;
    Files files(temp.path / "data");
    fs::create_directories(temp.path / "elsewhere");
    const fs::path real = temp.path / "elsewhere" / "real.json";
    ASSERT_TRUE(Files::WriteTextAtomic(real, "old"));
    const fs::path link = files.InData("save.json");
    // A relative link counts from the folder that holds it, here "data", not from the working
    // directory. Together with the next link this makes the chain second.json, save.json,
    // real.json.
    fs::create_symlink("../elsewhere/real.json", link);
    const fs::path second = files.InData("second.json");
    fs::create_symlink(link, second);

    const auto target = Files::WriteTarget(second);
    ASSERT_TRUE(target) << target.Error();
    // Both sides are made canonical because the resolved path may still contain ".." or pass
    // through a linked temp folder.
    EXPECT_EQ(fs::weakly_canonical(target.Value()), fs::weakly_canonical(real));
    // Writing to the resolved name changes the real file and leaves both links standing.
    ASSERT_TRUE(Files::WriteTextAtomic(target.Value(), "new"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Files::ReadText(real).Value(), "new");
    EXPECT_FALSE(fs::exists(temp.path / "elsewhere" / "real.json.tmp"));

    ASSERT_TRUE(Files::WriteTextAtomic(second, "replaced"));
    EXPECT_FALSE(fs::is_symlink(second));
    EXPECT_EQ(Files::ReadText(real).Value(), "new") << "not written through";

    // A link to itself has no end, so WriteTarget must give an error instead of following it
    // forever.
    fs::create_symlink("loop", files.InData("loop"));
    EXPECT_FALSE(Files::WriteTarget(files.InData("loop")));
}
