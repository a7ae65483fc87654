/*
 * Reads scene.json and hands its sections to their loaders, moving each result into one
 * SceneFileData. Loading stops at the first problem, and every failure is reported with the file's
 * path in front. The order matters where sections depend on each other: currencies need the popup
 * ids, and the closing check needs both popups and currencies.
 */
#include "scene/SceneFile.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/Format.h"
#include "core/JsonNode.h"
#include "engine/Files.h"
#include "scene/GameRecordsLoader.h"
#include "services/ThemeRecords.h"

using namespace core;
using namespace monetization;
using namespace services;
using namespace ui;

namespace scene {

namespace {

// Every popup the scene builds has its record, and every record names one of them.
std::string CheckPopupIds(const SceneFileData& data)
{
    // Checks in both directions and returns the first problem found, or an empty string when the
    // ids agree.
    const std::vector<std::string> built = {PuzzleCompletePopupId, GameSettingsPopupId, SettingsPopupId, NewGamePopupId,
                                            data.currencies.notEnoughPopupId};
    for (std::size_t i = 0; i < data.popups.size(); ++i) {
        const std::string& id = data.popups[i].id;
        if (std::find(built.begin(), built.end(), id) == built.end()) {
            // The index counts from zero, so the third record is reported as popups[2].
            return Utilities::Format("popups[{0}] (\"{1}\"): the game has no popup with this id", i, id);
        }
    }
    for (const std::string& id : built) {
        // An empty not-enough id means the scene builds no such popup, so no record is asked for.
        if (id.empty())
            continue;
        if (FindPopupRecord(data.popups, id) == nullptr) {
            return Utilities::Format("popups: no record for the popup \"{0}\"", id);
        }
    }
    return "";
}

}  // namespace

Result<SceneFileData> LoadSceneFile(const std::filesystem::path& gameDataDir)
{
    SceneFileData data;
    data.scenePath = gameDataDir / "scene.json";
    const std::string name = data.scenePath.string();
    const auto fail = [&name](const std::string& problem) {
        return Result<SceneFileData>::Fail(name + ": " + problem);
    };

    if (!engine::Files::Exists(data.scenePath))
        return fail("the file does not exist");
    const Result<std::string> text = engine::Files::ReadText(data.scenePath);
    if (!text)
        return fail("cannot be read (" + text.Error() + ")");
    const JsonNode root = JsonNode::Parse(text.Value());
    if (root.IsNone())
        return fail("is not valid JSON");
    if (!root.IsObject())
        return fail("must hold one JSON object");

    // Gets the whole object because its records are spread over several top-level keys. Puzzle
    // folders are resolved from the data folder.
    Result<GameRecords> game = LoadGameRecords(root, gameDataDir);
    if (!game)
        return fail(game.Error());
    // Moves the value out of the result, so `game` must not be read after this; the sections below
    // follow the same pattern.
    data.game = std::move(game).Value();

    Result<ThemeSettings> themes = services::LoadThemeSettings(root["themes"]);
    if (!themes)
        return fail(themes.Error());
    data.themes = std::move(themes).Value();

    Result<std::vector<services::SoundRecord>> sounds = services::LoadSoundRecords(root["sounds"]);
    if (!sounds)
        return fail(sounds.Error());
    data.sounds = std::move(sounds).Value();

    Result<std::vector<PopupRecord>> popups = LoadPopupRecords(root["popups"]);
    if (!popups)
        return fail(popups.Error());
    data.popups = std::move(popups).Value();
    // Collected before the currencies load, because that loader takes the known popup ids.
    std::vector<std::string> popupIds;
    for (const PopupRecord& record : data.popups) popupIds.push_back(record.id);

    Result<CurrencySettings> currencies = LoadCurrencySettings(root["currencies"], popupIds);
    if (!currencies)
        return fail(currencies.Error());
    data.currencies = std::move(currencies).Value();

    Result<AdSettings> ads = LoadAdSettings(root["ads"]);
    if (!ads)
        return fail(ads.Error());
    data.ads = std::move(ads).Value();

    // Has to come last: it compares the popups with an id that comes from the currencies.
    const std::string problem = CheckPopupIds(data);
    if (!problem.empty())
        return fail(problem);
    return Result<SceneFileData>::Ok(std::move(data));
}

}  // namespace scene
