/*
 * Checks how a scene description in JSON becomes the game's records, and what is reported when it
 * can't. The fixture lays out small puzzle folders on disk; each test joins JSON fragments into a
 * whole object, parses it and loads it against that folder. A good description is checked field by
 * field, including values it leaves out. A broken one must give an error whose text names the
 * record and the problem, so the expected strings here are tied to the loader's wording.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "core/JsonNode.h"
#include "scene/GameRecordsLoader.h"

using namespace core;

namespace {

namespace fs = std::filesystem;

// A 4×4 puzzle text (2×2 boxes, a valid solution, the diagonal given).
constexpr const char* kSmallPuzzle = "7,2,2,t0,1,2,3,2,t3,0,1,1,0,t3,2,3,2,1,t0";

// A scene folder in the temporary directory with puzzle folders to point groups at.
class SceneFolder : public ::testing::Test {
protected:
    // Builds a new folder for each test. The test's name is part of the path, so tests in one
    // process don't share files either.
    void SetUp() override
    {
        // The process id keeps two test trees running at once (g++ and sanitizer builds) apart.
        folder = fs::temp_directory_path() / ("records_" + std::to_string(::getpid()) + "_" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left under the same name; a stray text file
        // would change the number of puzzles found.
        fs::remove_all(folder);
        WritePuzzle("puzzles/small/0002.txt", kSmallPuzzle);
        WritePuzzle("puzzles/small/0001.txt", kSmallPuzzle);
        // Has another extension, so it must be passed over; read as a puzzle, it would make the
        // whole load fail.
        WritePuzzle("puzzles/small/readme.md", "not a puzzle");
        fs::create_directories(folder / "puzzles/empty");
    }
    // Runs after a failed assertion as well, so a failing test leaves no folder behind.
    void TearDown() override { fs::remove_all(folder); }

    // Creates the parent folders as needed and replaces a file that is already there, which the
    // list test uses to swap a good list for a broken one.
    void WritePuzzle(const std::string& relative, const std::string& text)
    {
        fs::create_directories((folder / relative).parent_path());
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before a following Load.
        std::ofstream(folder / relative) << text;
    }

    // Takes a complete JSON object, braces included. The puzzle paths in it are relative to the
    // fixture's folder.
    Result<scene::GameRecords> Load(const std::string& json)
    {
        return scene::LoadGameRecords(JsonNode::Parse(json), folder);
    }

    // Root of the scene folder, set in SetUp and deleted with all it holds in TearDown.
    fs::path folder;
};

// A member without the outer braces, to be joined with others by commas. It has one screen of each
// kind, as the loader demands, and the stats screen sets values that the first test reads back.
const std::string kScreens = R"("screens": {"home": "main", "list": [
    {"id": "main", "kind": "main", "show": {"type": "Fade"}, "hide": {"type": "Fade"}},
    {"id": "game", "kind": "game", "show": {}, "hide": {}},
    {"id": "stats", "kind": "stats", "show": {"animate": false}, "hide": {"duration": 0.5, "style": "Linear"}}]})";

// A fragment as well, naming the folder that holds the two valid puzzles.
const std::string kGroup = R"("groups": [{"id": "small", "displayName": "Small", "puzzles": "puzzles/small"}])";

// Gives just one key each in "settings" and "game" and leaves "durations" out, so that given
// values and defaults are checked side by side.
TEST_F(SceneFolder, ReadsEveryRecordWithDefaultsForOptionalOnes)
{
    const Result<scene::GameRecords> records = Load(
        "{" + kGroup + "," + kScreens + R"(, "settings": {"notes": false}, "game": {"hintsPerCompletedPuzzle": 2}})");
    // Has to stop the test on failure, since the lines below reach into the records.
    ASSERT_TRUE(records) << records.Error();
    ASSERT_EQ(records->groups.size(), 1u);
    EXPECT_EQ(records->groups[0].displayName, "Small");
    // Only *.txt files, in file-name order.
    EXPECT_EQ(records->groups[0].puzzleTexts.size(), 2u);
    EXPECT_EQ(records->homeScreenId, "main");
    // Fatal for the same reason: the next checks dereference the result of this lookup.
    ASSERT_NE(records->FindScreen(scene::ScreenKind::Stats), nullptr);
    EXPECT_FALSE(records->FindScreen(scene::ScreenKind::Stats)->show.animate);
    EXPECT_EQ(records->FindScreen(scene::ScreenKind::Stats)->hide.style, scene::EasingStyle::Linear);
    EXPECT_FLOAT_EQ(records->FindScreen(scene::ScreenKind::Stats)->hide.duration, 0.5f);
    EXPECT_EQ(records->FindScreen(scene::ScreenKind::Main)->show.kind, scene::TransitionKind::Fade);
    // "settings" is present but doesn't mention mistakes, so a partly filled record still gets its
    // defaults for the rest.
    EXPECT_TRUE(records->settings.mistakes);
    EXPECT_FALSE(records->settings.notes);
    EXPECT_EQ(records->game.hintsPerCompletedPuzzle, 2);
    // From here on the values are defaults: "game" gives only the hints, and there is no
    // "durations" record at all.
    EXPECT_EQ(records->game.numLevelsBetweenAds, 3);
    EXPECT_FLOAT_EQ(records->durations.backButtonFade, 0.5f);
}

// Loads the real data folder instead of the fixture's, so a mistake in the shipped scene or one of
// its puzzle texts shows up here.
TEST_F(SceneFolder, TheShippedSceneFileLoads)
{
    const fs::path shipped = fs::path(SUDOKU_DATA_DIR) / "scene.json";
    if (!fs::exists(fs::path(SUDOKU_DATA_DIR) / "puzzles"))
        GTEST_SKIP() << "the shipped puzzles have not landed yet";
    std::ifstream in(shipped);
    // The parentheses round the first iterator are needed: without them the line would declare a
    // function instead of reading the file into a string.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const Result<scene::GameRecords> records = scene::LoadGameRecords(JsonNode::Parse(text), SUDOKU_DATA_DIR);
    ASSERT_TRUE(records) << records.Error();
    std::vector<std::string> names;
    for (const scene::GroupRecord& group : records->groups) {
        // Collects the names in file order; the comparison at the end therefore fixes the order of
        // the groups as well as their names.
        names.push_back(group.displayName);
        EXPECT_FALSE(group.puzzleTexts.empty()) << group.id;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Easy", "Medium", "Hard", "Expert", "6×6"}));
}

// One row of the table below: a description with a fault, and the message it must lead to.
struct BrokenCase {
    // Printed when the case fails, to tell which row it was.
    const char* what;
    std::string json;
    const char* expected;  // a fragment of the one message
};

// Indices in the messages count from zero, so the second of two equal groups is groups[1]. The two
// transition cases list the main screen alone and so lack the other kinds too; they pass only if a
// screen's transitions are checked before the kinds are.
TEST_F(SceneFolder, InconsistentRecordsNameTheRecordAndTheProblem)
{
    const std::string group = kGroup + ",";
    const BrokenCase cases[] = {
        {"no groups", "{" + kScreens + "}", "groups: expected a non-empty list"},
        {"empty group list", R"({"groups": [], )" + kScreens + "}", "groups: expected a non-empty list"},
        {"too many groups",
         R"({"groups": [)" +
             [] {
                 std::string list;
                 // Makes nine groups, g0 to g8, one more than the limit of eight. They are
                 // otherwise valid, so the number of groups is the only thing to object to.
                 for (int i = 0; i < 9; ++i) {
                     // Puts a comma before every entry but the first, as JSON allows none at the
                     // end.
                     list += (i ? "," : "") + std::string(R"({"id": "g)") + std::to_string(i) +
                             R"(", "displayName": "G", "puzzles": "puzzles/small"})";
                 }
                 return list;
             }() +
             "], " + kScreens + "}",
         "groups: the main screen has room for at most 8 groups"},
        {"group without puzzles",
         R"({"groups": [{"id": "e", "displayName": "E", "puzzles": "puzzles/empty"}], )" + kScreens + "}",
         "groups[0] (\"e\"): the puzzle folder \"puzzles/empty\" holds no puzzle texts"},
        {"missing folder",
         R"({"groups": [{"id": "m", "displayName": "M", "puzzles": "puzzles/none"}], )" + kScreens + "}",
         "groups[0] (\"m\"): the puzzle folder \"puzzles/none\" does not exist"},
        {"misspelt key",
         R"({"groups": [{"id": "s", "displayname": "S", "puzzles": "puzzles/small"}], )" + kScreens + "}",
         "groups[0] (\"s\"): unknown key \"displayname\""},
        {"duplicate group",
         R"({"groups": [{"id": "s", "displayName": "S", "puzzles": "puzzles/small"},
                        {"id": "s", "displayName": "T", "puzzles": "puzzles/small"}], )" +
             kScreens + "}",
         "groups[1] (\"s\"): a second group with this id"},
        {"unknown home", "{" + group + R"("screens": {"home": "start", "list": [
             {"id": "main", "kind": "main", "show": {}, "hide": {}}, {"id": "game", "kind": "game", "show": {}, "hide": {}},
             {"id": "stats", "kind": "stats", "show": {}, "hide": {}}]}})",
         "screens: \"home\" names no screen of the list: \"start\""},
        {"missing kind", "{" + group + R"("screens": {"home": "main", "list": [
             {"id": "main", "kind": "main", "show": {}, "hide": {}}, {"id": "game", "kind": "game", "show": {}, "hide": {}}]}})",
         "screens.list: needs one screen of each kind"},
        {"renamed game screen", "{" + group + R"("screens": {"home": "main", "list": [
             {"id": "main", "kind": "main", "show": {}, "hide": {}}, {"id": "play", "kind": "game", "show": {}, "hide": {}},
             {"id": "stats", "kind": "stats", "show": {}, "hide": {}}]}})",
         "screens.list[1] (\"play\"): a screen of this kind must have the id \"game\""},
        {"unknown transition type", "{" + group + R"("screens": {"home": "main", "list": [
             {"id": "main", "kind": "main", "show": {"type": "Zoom"}, "hide": {}}]}})",
         "screens.list[0] (\"main\").show: \"type\" must be one of \"Fade\", \"Swipe\""},
        {"mixed transition types", "{" + group + R"("screens": {"home": "main", "list": [
             {"id": "main", "kind": "main", "show": {"type": "Fade"}, "hide": {"type": "Swipe"}}]}})",
         "screens.list[0] (\"main\"): \"show\" and \"hide\" must use the same \"type\""},
        {"negative duration", "{" + group + kScreens + R"(, "durations": {"backButtonFade": -1}})",
         "durations: \"backButtonFade\" must be a number of seconds"},
        {"setting as text", "{" + group + kScreens + R"(, "settings": {"mistakes": "yes"}})",
         "settings: \"mistakes\" must be true or false"},
        {"fractional hints", "{" + group + kScreens + R"(, "game": {"hintsPerCompletedPuzzle": 1.5}})",
         "game: \"hintsPerCompletedPuzzle\" must be a whole number"},
    };
    for (const BrokenCase& c : cases) {
        const Result<scene::GameRecords> records = Load(c.json);
        // Ends the test at the first description that loads, as there is no error to look at then.
        // A wrong message below only marks its case, and the others still run.
        ASSERT_FALSE(records) << c.what;
        EXPECT_NE(records.Error().find(c.expected), std::string::npos) << c.what << ": " << records.Error();
    }
}

// Adds a text with two cells where a 4×4 puzzle needs sixteen. The two good files beside it don't
// save the load: one bad text refuses the whole scene, and the message gives its path.
TEST_F(SceneFolder, APuzzleTextThatDoesNotParseIsNamed)
{
    WritePuzzle("puzzles/small/0003.txt", "7,2,2,t0,1");
    const Result<scene::GameRecords> records = Load("{" + kGroup + "," + kScreens + "}");
    ASSERT_FALSE(records);
    EXPECT_NE(records.Error().find("groups[0] (\"small\"): puzzles/small/0003.txt is not a puzzle text"),
              std::string::npos)
        << records.Error();
}

TEST_F(SceneFolder, AHugePuzzleFileIsRefusedUnreadWithItsSize)
{
    // The text begins with a valid puzzle and goes on with 40 << 20 = 41,943,040 spaces, far above
    // the limit of 1,048,576 bytes. It must be turned down for its size and not for its content.
    WritePuzzle("puzzles/small/0003.txt", kSmallPuzzle + std::string(40 << 20, ' '));
    const Result<scene::GameRecords> records = Load("{" + kGroup + "," + kScreens + "}");
    ASSERT_FALSE(records);
    EXPECT_NE(records.Error().find("cannot read puzzles/small/0003.txt: "), std::string::npos) << records.Error();
    // Matches from the word after the number, so the exact size is not pinned down.
    EXPECT_NE(records.Error().find(" bytes, more than the 1048576 bytes allowed"), std::string::npos)
        << records.Error();
}

// The browser build ships each group's folder as one list file, a text per line.
TEST_F(SceneFolder, APuzzleListStandsForItsFolder)
{
    const std::string other = "7,2,2,t1,0,3,2,3,t2,1,0,0,1,t2,3,2,3,0,t1";
    // There is no folder puzzles/listed, just the file with ".list" added to that path. The blank
    // line at the end must not count as a puzzle.
    WritePuzzle("puzzles/listed.list", std::string(kSmallPuzzle) + "\n" + other + "\n\n");
    const std::string group = R"("groups": [{"id": "listed", "displayName": "Listed", "puzzles": "puzzles/listed"}])";
    const Result<scene::GameRecords> records = Load("{" + group + "," + kScreens + "}");
    ASSERT_TRUE(records) << records.Error();
    // The texts come back unchanged and in the order of the lines.
    EXPECT_EQ(records->groups[0].puzzleTexts, (std::vector<std::string>{kSmallPuzzle, other}));

    WritePuzzle("puzzles/listed.list", std::string(kSmallPuzzle) + "\n7,2,2,t0,1\n");
    const Result<scene::GameRecords> broken = Load("{" + group + "," + kScreens + "}");
    ASSERT_FALSE(broken);
    EXPECT_NE(broken.Error().find("groups[0] (\"listed\"): puzzles/listed.list line 2 is not a puzzle text"),
              std::string::npos)
        << broken.Error();
}

}  // namespace
