/*
 * Turns the parsed scene JSON into a GameRecords value, or fails with one message that names the
 * place and the problem. LoadGameRecords runs the section readers in a set order, and they share a
 * single Problems object that keeps the first problem reported. Small typed readers check one key
 * each and hand back a fallback on failure, so a section can read on without special cases while
 * the recorded problem still makes the whole load fail. Groups come first because the recipes are
 * matched to them by id, and their puzzle texts are read from disk beside the scene file.
 */
#include "scene/GameRecordsLoader.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <system_error>

#include "core/Format.h"
#include "core/TextSplit.h"
#include "creator/CreatorRecipe.h"
#include "engine/Files.h"
#include "puzzle/PuzzleText.h"

using namespace core;
using namespace puzzle;

namespace scene {

namespace {

namespace fs = std::filesystem;

// What the main screen's list of difficulty buttons can hold.
constexpr int MaxGroups = 8;
// A group's puzzles as one file beside where its folder would be: "puzzles/easy.list".
constexpr const char* PuzzleListExtension = ".list";
// 64 MiB, that is 67108864 bytes. A list is read into memory in one piece, so this bounds what one
// group can take.
constexpr std::uintmax_t MaxPuzzleListBytes = 64u * 1024u * 1024u;

// The first problem found while reading; later checks are skipped once one is set.
class Problems {
public:
    // An empty message stands for "no problem". That holds because Add joins its two parts with ":
    // ", so a stored message is never empty, even when both parts are.
    bool Any() const { return !first.empty(); }
    const std::string& First() const { return first; }
    void Add(const std::string& where, const std::string& what)
    {
        // Later problems are dropped, so callers may keep checking after a failure without hiding
        // the cause: a follow-on error from a fallback value cannot replace the message that
        // explains it.
        if (first.empty())
            first = where + ": " + what;
    }

private:
    std::string first;
};

// The false result lets a caller leave before it looks up keys in something that has none; the
// problem is already recorded by then.
bool CheckObject(const JsonNode& node, const std::string& where, Problems& problems)
{
    if (!node.IsObject()) {
        problems.Add(where, "expected an object");
        return false;
    }
    return true;
}

// Makes a misspelled key an error. Without this, "backbuttonFade" would count as an absent
// "backButtonFade" and quietly leave the default of 0.5 seconds in place. Names are compared
// exactly, including case.
void CheckKeys(const JsonNode& node, const std::string& where, std::initializer_list<std::string_view> known,
               Problems& problems)
{
    for (const std::string& key : node.Keys()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            problems.Add(where, Utilities::Format("unknown key \"{0}\"", key));
        }
    }
}

// For required keys: an absent, wrongly typed or empty value is a problem. The "" returned then is
// just a filler, so callers must test the problems before using it as a path or a name.
std::string ReadText(const JsonNode& node, std::string_view key, const std::string& where, Problems& problems)
{
    const JsonNode value = node[key];
    if (!value.IsString() || value.AsString().empty()) {
        problems.Add(where, Utilities::Format("\"{0}\" must be a non-empty text", key));
        return "";
    }
    return value.AsString();
}

// Optional keys keep `fallback` when absent; a present key must have the right type.
bool ReadBool(const JsonNode& node, std::string_view key, bool fallback, const std::string& where, Problems& problems)
{
    if (!node.Has(key))
        return fallback;
    const JsonNode value = node[key];
    // No conversion from other types: 1 or "true" is a problem here. The fallback returned after a
    // problem only lets the caller carry on, since the load fails anyway.
    if (!value.IsBool()) {
        problems.Add(where, Utilities::Format("\"{0}\" must be true or false", key));
        return fallback;
    }
    return value.AsBool();
}

float ReadSeconds(const JsonNode& node, std::string_view key, float fallback, const std::string& where,
                  Problems& problems)
{
    if (!node.Has(key))
        return fallback;
    const JsonNode value = node[key];
    const double seconds = value.AsDouble();
    // Both ends are allowed, so 0 and 60 pass while -0.1 and 60.5 do not. The isfinite test is
    // needed for NaN, which would slip through both range comparisons because each of them is
    // false for it.
    if (!value.IsNumber() || !std::isfinite(seconds) || seconds < 0.0 || seconds > 60.0) {
        problems.Add(where, Utilities::Format("\"{0}\" must be a number of seconds from 0 to 60", key));
        return fallback;
    }
    return static_cast<float>(seconds);
}

int ReadCount(const JsonNode& node, std::string_view key, int fallback, const std::string& where, Problems& problems)
{
    if (!node.Has(key))
        return fallback;
    const JsonNode value = node[key];
    // The range is tested on the double before AsInt is called, so a huge number in the file is
    // reported instead of being squeezed into an int. 0 and 1000000 themselves are accepted.
    if (!value.IsInteger() || value.AsDouble() < 0.0 || value.AsDouble() > 1000000.0) {
        problems.Add(where, Utilities::Format("\"{0}\" must be a whole number from 0 to 1000000", key));
        return fallback;
    }
    return value.AsInt();
}

// Maps a text to an enum value through the caller's table. Enum is deduced from `fallback`, as the
// nested braces of the table give the compiler nothing to deduce from; a call must therefore pass
// a fallback of the enum's own type.
template <typename Enum>
Enum ReadChoice(const JsonNode& node, std::string_view key, Enum fallback,
                std::initializer_list<std::pair<std::string_view, Enum>> choices, const std::string& where,
                Problems& problems)
{
    if (!node.Has(key))
        return fallback;
    const std::string text = node[key].AsString();
    for (const auto& [name, value] : choices) {
        // The match is exact, so "fade" does not select "Fade". A value that is not a text matches
        // nothing and ends in the same problem as an unknown name.
        if (node[key].IsString() && text == name)
            return value;
    }
    // Builds the list of allowed names for the message, with a comma before each name but the
    // first: "Fade", "Swipe". It comes from the same table as the match, so a new choice shows up
    // in the message by itself.
    std::string names;
    for (const auto& choice : choices) {
        names += names.empty() ? "" : ", ";
        names += Utilities::Format("\"{0}\"", choice.first);
    }
    problems.Add(where, Utilities::Format("\"{0}\" must be one of {1}", key, names));
    return fallback;
}

// ---- groups

std::vector<fs::path> PuzzleFilesIn(const fs::path& folder)
{
    // A directory iterator gives no fixed order, so the sort is what makes a puzzle's index in its
    // group repeatable. The order is by character, not by number: "10.txt" comes before "2.txt",
    // while "02.txt" comes before "10.txt".
    std::vector<fs::path> files;
    std::error_code error;
    // The error_code forms are used so that a folder problem ends the loop instead of throwing.
    // Subfolders are not entered.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // The extension must be exactly ".txt", lower case. The second test leaves out a folder
        // that happens to have such a name.
        if (it->path().extension() == ".txt" && it->is_regular_file(error))
            files.push_back(it->path());
    }
    // By name: all are in one folder, and comparing strings is far cheaper than paths.
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.native() < b.native(); });
    return files;
}

// Checked, not kept parsed: a game parses the one text it plays. False (with the problem
// added) when `text` is not a puzzle text.
bool KeepPuzzleText(GroupRecord& group, std::string text, const std::string& name, const std::string& where,
                    Problems& problems)
{
    // IsWellFormed decides; the full Parse runs only for a rejected text, to get the reason for
    // the message. With hundreds of puzzles per group this keeps the normal path cheap.
    if (!PuzzleText::IsWellFormed(text)) {
        const Result<PuzzleText> parsed = PuzzleText::Parse(text);
        problems.Add(where, Utilities::Format("{0} is not a puzzle text: {1}", name, parsed.Error()));
        return false;
    }
    group.puzzleTexts.push_back(std::move(text));
    return true;
}

// Adds the texts in the order PuzzleFilesIn gives. The first unreadable or malformed file stops
// the reading, which may leave the group partly filled; that is harmless because the recorded
// problem makes the load fail.
void ReadPuzzleFolder(GroupRecord& group, const fs::path& folder, const std::string& where, Problems& problems)
{
    for (const fs::path& file : PuzzleFilesIn(folder)) {
        // Messages use the folder as the scene file writes it, such as "puzzles/easy/001.txt", not
        // the full path on this machine.
        const std::string name = group.puzzleFolder + "/" + file.filename().string();
        Result<std::string> text = engine::Files::ReadText(file, PuzzleText::MaxTextBytes);
        if (!text) {
            problems.Add(where, Utilities::Format("cannot read {0}: {1}", name, text.Error()));
            return;
        }
        if (!KeepPuzzleText(group, std::move(text).Value(), name, where, problems))
            return;
    }
}

// A puzzle list holds a folder's texts one per line, in the folder's order of file names.
// The browser build ships its groups so: one file to unpack and read instead of hundreds.
void ReadPuzzleList(GroupRecord& group, const fs::path& list, const std::string& where, Problems& problems)
{
    const std::string listName = group.puzzleFolder + PuzzleListExtension;
    Result<std::string> lines = engine::Files::ReadText(list, MaxPuzzleListBytes);
    if (!lines) {
        problems.Add(where, Utilities::Format("cannot read {0}: {1}", listName, lines.Error()));
        return;
    }
    const std::string& text = lines.Value();
    std::size_t lineNumber = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        // The last line may lack a newline. Its end is then the text's size, and `start` becomes
        // size + 1, which ends the loop.
        if (end == std::string::npos)
            end = text.size();
        ++lineNumber;
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty())
            continue;
        const std::string name = Utilities::Format("{0} line {1}", listName, lineNumber);
        if (!KeepPuzzleText(group, std::move(line), name, where, problems))
            return;
    }
}

// Chooses the source of a group's texts: the folder wins when both exist, and the list file is
// tried only when there is no such folder. For "puzzles/easy" those are the folder puzzles/easy
// and the file puzzles/easy.list, both beside the scene file.
void ReadPuzzleTexts(GroupRecord& group, const fs::path& sceneFolder, const std::string& where, Problems& problems)
{
    const fs::path folder = sceneFolder / group.puzzleFolder;
    const fs::path list = sceneFolder / (group.puzzleFolder + PuzzleListExtension);
    std::error_code error;
    if (fs::is_directory(folder, error)) {
        ReadPuzzleFolder(group, folder, where, problems);
    } else if (fs::is_regular_file(list, error)) {
        ReadPuzzleList(group, list, where, problems);
    } else {
        problems.Add(where, Utilities::Format("the puzzle folder \"{0}\" does not exist", group.puzzleFolder));
        return;
    }
    // Catches a source that was readable but gave nothing: a folder without .txt files, or a list
    // of blank lines only.
    if (group.puzzleTexts.empty() && !problems.Any()) {
        problems.Add(where,
                     Utilities::Format("the puzzle folder \"{0}\" holds no puzzle texts (*.txt)", group.puzzleFolder));
    }
}

// Reads the groups in file order, which is the order they keep in the result. The loop ends after
// the first group with a problem, so the returned list can be short or hold an unfinished last
// entry; the caller must check the problems before using it.
std::vector<GroupRecord> ReadGroups(const JsonNode& scene, const fs::path& sceneFolder, Problems& problems)
{
    std::vector<GroupRecord> groups;
    const JsonNode list = scene["groups"];
    if (!list.IsArray() || list.Count() == 0) {
        problems.Add("groups", "expected a non-empty list of groups");
        return groups;
    }
    // Checked before any group is read, so an overlong list costs no file access. Eight groups
    // pass, nine fail.
    if (list.Count() > MaxGroups) {
        problems.Add("groups", Utilities::Format("the main screen has room for at most {0} groups", MaxGroups));
        return groups;
    }
    for (int i = 0; i < list.Count() && !problems.Any(); ++i) {
        const JsonNode node = list[i];
        std::string where = Utilities::Format("groups[{0}]", i);
        if (!CheckObject(node, where, problems))
            break;
        GroupRecord group;
        // The id is read before the other keys so that it can join `where`: later messages say
        // groups[2] ("hard") and not just an index.
        group.id = ReadText(node, "id", where, problems);
        where += Utilities::Format(" (\"{0}\")", group.id);
        CheckKeys(node, where, {"id", "displayName", "puzzles"}, problems);
        group.displayName = ReadText(node, "displayName", where, problems);
        group.puzzleFolder = ReadText(node, "puzzles", where, problems);
        // Ids must be unique because ReadRecipes takes the first group whose id matches; a second
        // one with the same id could never get a recipe.
        for (const GroupRecord& earlier : groups) {
            if (earlier.id == group.id)
                problems.Add(where, "a second group with this id");
        }
        // Files are touched only once the record itself is sound. An empty folder name, left by a
        // failed ReadText, would otherwise resolve to the scene folder itself.
        if (!problems.Any())
            ReadPuzzleTexts(group, sceneFolder, where, problems);
        groups.push_back(std::move(group));
    }
    return groups;
}

// ---- screens

TransitionRecord ReadTransition(const JsonNode& node, const std::string& where, Problems& problems)
{
    // Starts from the defaults in TransitionRecord, and each present key replaces one of them.
    // {"type": "Fade"} alone gives an animated fade of 0.3 seconds with EaseOut.
    TransitionRecord transition;
    if (!CheckObject(node, where, problems))
        return transition;
    CheckKeys(node, where, {"animate", "type", "duration", "style"}, problems);
    transition.animate = ReadBool(node, "animate", transition.animate, where, problems);
    transition.kind = ReadChoice(node, "type", transition.kind,
                                 {{"Fade", TransitionKind::Fade}, {"Swipe", TransitionKind::Swipe}}, where, problems);
    transition.duration = ReadSeconds(node, "duration", transition.duration, where, problems);
    transition.style = ReadChoice(
        node, "style", transition.style,
        {{"Linear", EasingStyle::Linear}, {"EaseIn", EasingStyle::EaseIn}, {"EaseOut", EasingStyle::EaseOut}}, where,
        problems);
    return transition;
}

// The game's code opens "main" and "game" by these ids, so those two kinds keep them.
std::optional<std::string_view> FixedIdOf(ScreenKind kind)
{
    // There is no default case, so compilers can warn when a new ScreenKind is not handled here.
    switch (kind) {
    case ScreenKind::Main:
        return "main";
    case ScreenKind::Game:
        return "game";
    case ScreenKind::Stats:
        return std::nullopt;
    }
    return std::nullopt;
}

// Fills the home id and the screen list, then checks them as a whole. Together the checks leave
// exactly one screen of each kind with distinct ids, which is what FindScreen's callers rely on.
void ReadScreens(const JsonNode& scene, GameRecords& records, Problems& problems)
{
    const JsonNode screens = scene["screens"];
    if (!CheckObject(screens, "screens", problems))
        return;
    CheckKeys(screens, "screens", {"home", "list"}, problems);
    // Only its type can be checked here; whether it names a screen is known once the whole list
    // has been read.
    records.homeScreenId = ReadText(screens, "home", "screens", problems);
    const JsonNode list = screens["list"];
    if (!list.IsArray()) {
        problems.Add("screens", "\"list\" must be a list of screens");
        return;
    }
    for (int i = 0; i < list.Count() && !problems.Any(); ++i) {
        const JsonNode node = list[i];
        std::string where = Utilities::Format("screens.list[{0}]", i);
        if (!CheckObject(node, where, problems))
            break;
        ScreenRecord screen;
        screen.id = ReadText(node, "id", where, problems);
        where += Utilities::Format(" (\"{0}\")", screen.id);
        CheckKeys(node, where, {"id", "kind", "show", "hide"}, problems);
        screen.kind = ReadChoice(node, "kind", ScreenKind::Main,
                                 {{"main", ScreenKind::Main}, {"game", ScreenKind::Game}, {"stats", ScreenKind::Stats}},
                                 where, problems);
        // ReadChoice accepts an absent key silently and returns Main, so this required key needs
        // its own test. It stands before the id check, which would otherwise blame a stats
        // screen's id for not being "main".
        if (!node.Has("kind"))
            problems.Add(where, "\"kind\" is missing");
        screen.show = ReadTransition(node["show"], where + ".show", problems);
        screen.hide = ReadTransition(node["hide"], where + ".hide", problems);
        // A page swiped out waits off-screen; a fade in would then show it nowhere.
        if (screen.show.animate && screen.hide.animate && screen.show.kind != screen.hide.kind) {
            // Applies only when both directions animate; a screen with "animate" false on either
            // side may mix the types.
            problems.Add(where, "\"show\" and \"hide\" must use the same \"type\"");
        }
        const std::optional<std::string_view> fixedId = FixedIdOf(screen.kind);
        // A stats screen has no fixed id and may use any non-empty one that is not taken.
        if (fixedId && screen.id != *fixedId) {
            problems.Add(where, Utilities::Format("a screen of this kind must have the id \"{0}\"", *fixedId));
        }
        for (const ScreenRecord& earlier : records.screens) {
            if (earlier.id == screen.id)
                problems.Add(where, "a second screen with this id");
            if (earlier.kind == screen.kind)
                problems.Add(where, "a second screen of this kind");
        }
        records.screens.push_back(std::move(screen));
    }
    // After a problem the list may be cut short, so the checks for missing kinds and the home
    // screen would judge an incomplete list.
    if (problems.Any())
        return;
    // Duplicates were ruled out above, so finding each kind once means there are exactly three
    // screens. A list with only main and game fails here for want of stats.
    for (ScreenKind kind : {ScreenKind::Main, ScreenKind::Game, ScreenKind::Stats}) {
        const bool present = std::any_of(records.screens.begin(), records.screens.end(),
                                         [kind](const ScreenRecord& s) { return s.kind == kind; });
        if (!present)
            problems.Add("screens.list", "needs one screen of each kind: main, game and stats");
    }
    const bool homeKnown = std::any_of(records.screens.begin(), records.screens.end(),
                                       [&](const ScreenRecord& s) { return s.id == records.homeScreenId; });
    if (!homeKnown) {
        problems.Add("screens",
                     Utilities::Format("\"home\" names no screen of the list: \"{0}\"", records.homeScreenId));
    }
}

// "recipes": a text file of lines "GROUP_ID OPTIONS" (scripts/make-puzzles.sh --recipes);
// every line must name a group and be a recipe the creator can make.
void ReadRecipes(const JsonNode& scene, const fs::path& sceneFolder, std::vector<GroupRecord>& groups,
                 Problems& problems)
{
    // Without the key every group keeps an empty recipe, which GroupRecord defines as having none.
    if (!scene.Has("recipes"))
        return;
    const std::string name = ReadText(scene, "recipes", "recipes", problems);
    // The caller enters with no problem recorded, so one here can only come from reading the name;
    // going on would try to read the folder itself as a file.
    if (problems.Any())
        return;
    Result<std::string> text = engine::Files::ReadText(sceneFolder / name, PuzzleText::MaxTextBytes);
    if (!text) {
        problems.Add("recipes", Utilities::Format("cannot read {0}: {1}", name, text.Error()));
        return;
    }
    // The pieces are views, so `text` has to stay alive and unchanged until the loop is done.
    const std::vector<std::string_view> lines = core::TextSplit::Pieces(text.Value(), '\n');
    for (std::size_t at = 0; at < lines.size() && !problems.Any(); ++at) {
        const std::string line(lines[at]);
        const int number = static_cast<int>(at) + 1;
        const std::string where = Utilities::Format("recipes ({0} line {1})", name, number);
        const std::optional<creator::CreatorRecipe::Line> split = creator::CreatorRecipe::SplitLine(line);
        // A line that SplitLine yields nothing for is passed over without a problem. It still
        // counts in the line numbers, which start at 1.
        if (!split)
            continue;
        const std::string& groupId = split->groupId;
        const std::string& options = split->options;
        const auto group =
            std::find_if(groups.begin(), groups.end(), [&](const GroupRecord& g) { return g.id == groupId; });
        if (group == groups.end()) {
            problems.Add(where, Utilities::Format("names no group: \"{0}\"", groupId));
            return;
        }
        // Parsed only to reject options the creator cannot use; the parsed recipe is dropped and
        // the text is what the group keeps.
        const Result<creator::CreatorRecipe> recipe = creator::CreatorRecipe::Parse(options);
        if (!recipe) {
            problems.Add(where, recipe.Error());
            return;
        }
        // A later line for the same group replaces the earlier one.
        group->recipe = options;
    }
}

// ---- the small optional records

void ReadDurations(const JsonNode& scene, DurationRecords& durations, Problems& problems)
{
    // The order of the two tests matters: an absent record returns quietly with the defaults,
    // while a present one of the wrong type is reported by CheckObject.
    if (!scene.Has("durations") || !CheckObject(scene["durations"], "durations", problems))
        return;
    const JsonNode node = scene["durations"];
    CheckKeys(node, "durations", {"backButtonFade", "toggleHandle"}, problems);
    // The field's current value is passed as the fallback, so the defaults live only in the struct
    // and a partial record changes just the keys it has.
    durations.backButtonFade = ReadSeconds(node, "backButtonFade", durations.backButtonFade, "durations", problems);
    durations.toggleHandle = ReadSeconds(node, "toggleHandle", durations.toggleHandle, "durations", problems);
}

void ReadSettings(const JsonNode& scene, SettingRecords& settings, Problems& problems)
{
    if (!scene.Has("settings") || !CheckObject(scene["settings"], "settings", problems))
        return;
    const JsonNode node = scene["settings"];
    CheckKeys(node, "settings", {"mistakes", "notes", "numbers"}, problems);
    settings.mistakes = ReadBool(node, "mistakes", settings.mistakes, "settings", problems);
    settings.notes = ReadBool(node, "notes", settings.notes, "settings", problems);
    settings.numbers = ReadBool(node, "numbers", settings.numbers, "settings", problems);
}

// Follows the same pattern as the durations: {"numLevelsBetweenAds": 5} gives 5 there and leaves
// hintsPerCompletedPuzzle at 1.
void ReadGameFlow(const JsonNode& scene, GameFlowRecord& game, Problems& problems)
{
    if (!scene.Has("game") || !CheckObject(scene["game"], "game", problems))
        return;
    const JsonNode node = scene["game"];
    CheckKeys(node, "game", {"hintsPerCompletedPuzzle", "numLevelsBetweenAds"}, problems);
    game.hintsPerCompletedPuzzle =
        ReadCount(node, "hintsPerCompletedPuzzle", game.hintsPerCompletedPuzzle, "game", problems);
    game.numLevelsBetweenAds = ReadCount(node, "numLevelsBetweenAds", game.numLevelsBetweenAds, "game", problems);
}

}  // namespace

// The pointer refers to an element of `screens`, so it is valid only until that list is changed or
// destroyed.
const ScreenRecord* GameRecords::FindScreen(ScreenKind kind) const
{
    const auto found =
        std::find_if(screens.begin(), screens.end(), [kind](const ScreenRecord& s) { return s.kind == kind; });
    return found == screens.end() ? nullptr : &*found;
}

// The entry point. Each step runs only if the ones before it found nothing wrong, so a later
// reader can take earlier results as checked. Top-level keys are not compared with a list of known
// ones, unlike the keys inside the records, so the scene may hold others.
Result<GameRecords> LoadGameRecords(const JsonNode& scene, const std::filesystem::path& sceneFolder)
{
    Problems problems;
    GameRecords records;
    if (!scene.IsObject())
        return Result<GameRecords>::Fail("the file must hold one JSON object");
    // Must come before ReadRecipes, which writes into these groups.
    records.groups = ReadGroups(scene, sceneFolder, problems);
    if (!problems.Any())
        ReadRecipes(scene, sceneFolder, records.groups, problems);
    if (!problems.Any())
        ReadScreens(scene, records, problems);
    if (!problems.Any())
        ReadDurations(scene, records.durations, problems);
    if (!problems.Any())
        ReadSettings(scene, records.settings, problems);
    if (!problems.Any())
        ReadGameFlow(scene, records.game, problems);
    // On failure the partly filled records are discarded; a caller gets either a complete set or
    // the message, never a mix.
    if (problems.Any())
        return Result<GameRecords>::Fail(problems.First());
    return Result<GameRecords>::Ok(std::move(records));
}

}  // namespace scene
