/*
 * Checks which notices file is chosen for a data folder, and how a path is written as a file
 * address. The table test builds each layout from real files in a temporary folder and compares
 * the address found with that of the file that should win. The second test compares text only, so
 * its paths need not exist.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/sdl/NoticesAddress.h"
#include "support/TempFolder.h"

namespace {

using engine::sdl::FileAddress;
using engine::sdl::NoticesAddressFor;

void Touch(const std::filesystem::path& file)
{
    // An ofstream creates a file but not its folders. This also makes "x/LICENSE/inner" turn
    // LICENSE into a folder.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "text\n";
}

// The installed game's copyright file wins over a licence beside it; the build tree's data/
// finds the source tree's LICENSE; data with neither beside it has no address.
TEST(NoticesAddress, FollowsTheInstalledAndTheBuildTreeLayouts)
{
    struct Case {
        const char* name;
        std::vector<std::string> files;
        std::string data;
        std::string expected;  // relative to the case's folder; "" for none
    };
    const std::vector<Case> cases = {
        {"installed", {"share/sudoku/scene.json", "share/doc/sudoku/copyright"}, "share/sudoku",
         "share/doc/sudoku/copyright"},
        {"installed, trailing slash", {"share/doc/sudoku/copyright"}, "share/sudoku/", "share/doc/sudoku/copyright"},
        {"both", {"share/doc/sudoku/copyright", "share/LICENSE"}, "share/sudoku", "share/doc/sudoku/copyright"},
        {"build tree", {"src/data/scene.json", "src/LICENSE"}, "src/data", "src/LICENSE"},
        {"neither", {"elsewhere/scene.json"}, "elsewhere", ""},
        {"a folder is no licence", {"x/data/scene.json", "x/LICENSE/inner"}, "x/data", ""},
    };
    for (const Case& c : cases) {
        testsupport::TempFolder folder;
        for (const std::string& file : c.files) Touch(folder / file);
        const std::string expected = c.expected.empty() ? "" : FileAddress(folder / c.expected);
        EXPECT_EQ(NoticesAddressFor(folder.Path() / c.data), expected) << c.name;
    }
}

TEST(NoticesAddress, FileAddressesEscapeWhatAUrlCannotHold)
{
    EXPECT_EQ(FileAddress("/usr/share/doc/sudoku/copyright"), "file:///usr/share/doc/sudoku/copyright");
    // The percent sign is itself escaped, to %25, while slashes stay; é becomes its two UTF-8
    // bytes, C3 A9.
    EXPECT_EQ(FileAddress("/home/a b/100%/#x?é"), "file:///home/a%20b/100%25/%23x%3F%C3%A9");
}

}  // namespace
