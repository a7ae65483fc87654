/*
 * Checks, exports and imports a save as one whole text. Check first tests size and syntax, then
 * hands the parsed sections to the shape test, and both directions go through it before anything
 * is written. The parsed value only serves the decision: what reaches the disk is the text exactly
 * as it was read. No state is kept between calls, and the functions that write return an empty
 * string for success or a sentence to show the player.
 */
#include "game/ProgressBackup.h"

#include <system_error>

#include "engine/Files.h"
#include "puzzle/PuzzleData.h"
#include "services/SaveManager.h"

namespace game {

using core::JsonNode;
using core::Result;

namespace {

constexpr std::string_view GameSection = "game_manager";

// symlink_status looks at the name itself and does not follow a link, so a link is refused even
// when it points to a regular file. A failed query reports neither accepted type, so it counts as
// a refusal too.
bool IsRegularOrAbsent(const std::filesystem::path& path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    return status.type() == std::filesystem::file_type::not_found || status.type() == std::filesystem::file_type::regular;
}

// Follows links, unlike the test for a file to be written: reading through a link is allowed, and
// only its target must be a regular file.
bool IsRegular(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

Result<std::string> ReadProgress(const std::filesystem::path& path)
{
    if (!IsRegular(path)) {
        return Result<std::string>::Fail("\"" + path.string() + "\" is not a file that can be read.");
    }
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // This test exists for its clearer message. If the size cannot be determined, the read below
    // still applies the same limit. A file of exactly MaxFileBytes passes.
    if (!error && size > services::SaveManager::MaxFileBytes) {
        return Result<std::string>::Fail("This file is too large to be a progress file.");
    }
    Result<std::string> text = engine::Files::ReadText(path, services::SaveManager::MaxFileBytes);
    if (!text) {
        return Result<std::string>::Fail("\"" + path.string() + "\" cannot be read.");
    }
    return text;
}

// The section shapes the game's readers rely on: every section an object, lists where the
// game keeps lists, and a puzzle in progress that restores.
std::string ShapeProblem(const JsonNode& json)
{
    // Covers every top-level key, not just the game's: {"game_manager": {}, "x": 3} is refused
    // with "x" named in the message.
    for (const std::string& key : json.Keys()) {
        if (!json[key].IsObject()) {
            return "This file is damaged: its part \"" + key + "\" is not a record.";
        }
    }
    const JsonNode game = json[GameSection];
    if (!game.IsObject()) {
        return "This is not a progress file of this game.";
    }
    // Either list may be missing; only one that is present with another type is refused.
    for (const char* list : {"savedPuzzleGroups", "sourceStatistics"}) {
        if (game.Has(list) && !game[list].IsArray()) {
            return std::string("This file is damaged: its \"") + list + "\" is not a list.";
        }
    }
    // A trial restore whose result is dropped. A save without a puzzle in progress passes.
    if (game.Has("activePuzzle") && !puzzle::PuzzleData::FromSave(game["activePuzzle"])) {
        return "This file is damaged: its puzzle in progress cannot be restored.";
    }
    return {};
}

// A link at the save's name stays a link: the file it names is written, as the game's own
// saves do.
std::string WriteSave(const std::filesystem::path& saveFile, std::string_view text)
{
    const Result<std::filesystem::path> target = engine::Files::WriteTarget(saveFile);
    if (!target || !engine::Files::WriteTextAtomic(target.Value(), text)) {
        return "The progress could not be written to \"" + saveFile.string() + "\".";
    }
    return {};
}

}  // namespace

Result<JsonNode> ProgressBackup::Check(std::string_view text)
{
    // Tested before parsing, and needed here as well as in ReadProgress because ImportText also
    // accepts text that was never read from a file by this code.
    if (text.size() > services::SaveManager::MaxFileBytes) {
        return Result<JsonNode>::Fail("This file is too large to be a progress file.");
    }
    // The game's own reading of a save file (a NUL byte inside is damage too).
    services::SaveManager::TextCheck file = services::SaveManager::CheckSaveText(text);
    if (file.notAnObject) {
        return Result<JsonNode>::Fail("This is not a progress file of this game.");
    }
    if (!file.problem.empty()) {
        return Result<JsonNode>::Fail("This file is damaged: it cannot be read as a progress file.");
    }
    if (!file.repeatedKey.empty()) {
        return Result<JsonNode>::Fail("This file is damaged: the key \"" + file.repeatedKey + "\" appears twice.");
    }
    JsonNode json = std::move(file.save);
    if (const std::string problem = ShapeProblem(json); !problem.empty()) {
        return Result<JsonNode>::Fail(problem);
    }
    return Result<JsonNode>::Ok(std::move(json));
}

std::string ProgressBackup::Export(const std::filesystem::path& saveFile, const std::filesystem::path& to)
{
    // The destination is judged before the save is opened, so a refused name costs no work and
    // leaves what is there untouched.
    if (!IsRegularOrAbsent(to)) {
        return "\"" + to.string() + "\" is not a plain file; nothing was written.";
    }
    if (!engine::Files::Exists(saveFile)) {
        return "There is no progress to export yet.";
    }
    const Result<std::string> text = ReadProgress(saveFile);
    if (!text) {
        return text.Error();
    }
    // A save that import would refuse is not copied out, and the reason from Check is passed on
    // behind a prefix.
    if (const Result<JsonNode> checked = Check(text.Value()); !checked) {
        return "The save cannot be exported: " + checked.Error();
    }
    if (!engine::Files::WriteTextAtomic(to, text.Value())) {
        return "The progress could not be written to \"" + to.string() + "\".";
    }
    return {};
}

std::string ProgressBackup::ImportText(std::string_view text, const std::filesystem::path& saveFile)
{
    // Must stay ahead of every file operation: a refused text then leaves both the save and the
    // earlier kept copy as they were.
    if (const Result<JsonNode> checked = Check(text); !checked) {
        return checked.Error();
    }
    if (engine::Files::Exists(saveFile)) {
        const Result<std::string> current = engine::Files::ReadText(saveFile, services::SaveManager::MaxFileBytes);
        std::filesystem::path aside = saveFile;
        // += appends to the file name, where /= would make a child path: "a.json" becomes
        // "a.json.before-import" in the same folder.
        aside += std::string(BeforeImportSuffix);
        // The current save is kept without being checked, so a damaged one can be replaced too.
        // The order matters: Value() is reached only after a successful read. A copy kept by an
        // earlier import is overwritten, so only the latest replaced save remains.
        if (!current || !IsRegularOrAbsent(aside) || !engine::Files::WriteTextAtomic(aside, current.Value())) {
            return "The current progress could not be kept aside; nothing was imported.";
        }
    }
    return WriteSave(saveFile, text);
}

std::string ProgressBackup::Import(const std::filesystem::path& from, const std::filesystem::path& saveFile)
{
    // The source is read into memory before any write, so the kept copy itself can be imported:
    // its text is already held when the aside file is overwritten with the current save.
    const Result<std::string> text = ReadProgress(from);
    if (!text) {
        return text.Error();
    }
    return ImportText(text.Value(), saveFile);
}

}  // namespace game
