/*
 * Takes a puzzle from being chosen to being completed, and keeps the settings and statistics
 * around it in one save section. A group's next puzzle, a freshly made one, one handed in by a
 * caller and the one in progress all meet in PlayGame, which rates the puzzle, fills the board and
 * shows the game screen. Completion counts the result, gives hints, tells the listeners and opens
 * a popup whose closing starts the next puzzle or goes back. The active puzzle, its source and its
 * rating belong together, so code that replaces the puzzle has to renew the other two.
 */
#include "game/GameManager.h"

#include "creator/CandidateGrid.h"
#include "creator/DifficultyRater.h"

#include <algorithm>
#include <any>
#include <limits>
#include <utility>

#include "board/PuzzleBoard.h"
#include "core/Log.h"
#include "core/SaveReader.h"
#include "core/Utilities.h"
#include "game/PuzzleSharing.h"
#include "monetization/AdController.h"
#include "monetization/CurrencyManager.h"
#include "services/Announcer.h"
#include "services/DevicePuzzleMaker.h"
#include "services/SaveManager.h"
#include "services/SaveScheduler.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace game {

using namespace board;
using namespace core;
using namespace monetization;
using namespace puzzle;
using namespace services;
using services::DevicePuzzleMaker;
using namespace ui;

namespace {

// The screen shown now; "" without a screen manager. Exists() rather than Instance(): the
// clock asks every frame, and a scene without screens is no reason to warn each time.
std::string CurrentScreenId()
{
    return ScreenManager::Exists() ? ScreenManager::Instance()->CurrentScreenId() : std::string();
}

void ShowScreen(std::string_view screenId)
{
    if (ScreenManager* screens = ScreenManager::Instance()) {
        screens->Show(std::string(screenId));
    }
}

void GoBack()
{
    if (ScreenManager* screens = ScreenManager::Instance()) {
        screens->Back();
    }
}

}  // namespace

// These values last only when there is no saved section: LoadSave overwrites all three, reading
// false for a key the section lacks.
void GameManager::SetStartSettings(bool showIncorrect, bool removeFromNotes, bool hidePlaced)
{
    showIncorrectNumbers = showIncorrect;
    removeNumbersFromNotes = removeFromNotes;
    hideAllPlacedNumbers = hidePlaced;
}

void GameManager::SetPuzzleBoard(PuzzleBoard* board)
{
    puzzleBoard = board;
}

// Creation order matters: the slot first (others may reach us while we register), the
// board before the save is read (a settings event may follow), every group fresh before its
// saved record replaces that state.
void GameManager::Awake()
{
    SingletonComponent<GameManager>::Awake();
    SaveManager::RegisterWithInstance(*this);
    if (PuzzleBoard* board = puzzleBoard.Get()) {
        board->Initialize();
    } else {
        // A missing board is logged but does not stop the start: groups and save are still loaded,
        // and PlayGame later skips the board.
        Log::Error("[GameManager] Awake() : No PuzzleBoard has been set; puzzles cannot be shown");
    }
    for (PuzzleGroupData& group : puzzleGroups) {
        group.Load(JsonNode::None());
    }
    LoadSave();
}

// Returns false without touching anything when there is no saved section, so the start settings
// and fresh groups stay. Otherwise each part is read on its own, and problems are gathered in
// `damage` instead of ending the load.
bool GameManager::LoadSave()
{
    const JsonNode section = SaveManager::LoadSectionOf(*this);
    if (section.IsNone()) {
        return false;
    }
    std::vector<std::string> damage;
    SaveReader reader(section, SaveId(), damage);
    if (reader.Has("activePuzzle")) {
        RestoreActivePuzzle(reader.Node("activePuzzle"), reader);
    }
    LoadPuzzleGroups(reader);
    LoadSourceStatistics(reader);
    LoadFreshPuzzleCounts(reader);
    freshPuzzlesAfterSet = reader.Bool("freshPuzzlesAfterSet", false);
    showIncorrectNumbers = reader.Bool("showIncorrectNumbers", false);
    removeNumbersFromNotes = reader.Bool("removeNumbersFromNotes", false);
    hideAllPlacedNumbers = reader.Bool("hideAllPlacedNumbers", false);
    // Absent from saves made before it existed: cell-first, as then.
    numberFirst = reader.Bool("numberFirst", false);
    largerNotes = reader.Bool("largerNotes", false);
    // The lower limit is the smallest int so that a negative value gets through the reader and is
    // handled just below, with its own warning.
    numLevelsTillAdd = reader.Int("NumLevelsTillAdd", 0, std::numeric_limits<int>::min(), PuzzleGroupData::MaxCount);
    if (numLevelsTillAdd < 0) {
        Log::Warning("[GameManager] LoadSave : The saved NumLevelsTillAdd {0} is negative; reading it as 0",
                     numLevelsTillAdd);
        reader.Note("\"NumLevelsTillAdd\" is negative; read as 0");
        numLevelsTillAdd = 0;
    }
    // Save() gives the keys this class writes. It has to run after the loading above, because the
    // active puzzle's keys are in it only once a puzzle has been restored.
    reader.NoteKeysNotIn(Save());
    if (SaveManager* saves = SaveManager::Instance()) {
        saves->ReportDamage(SaveId(), damage);
    }
    return true;
}

// A record that cannot make a puzzle is logged by FromSave; the game then starts without an
// active puzzle rather than with a broken one. One it can make must also write back as read.
void GameManager::RestoreActivePuzzle(const JsonNode& record, SaveReader& reader)
{
    Result<PuzzleData> restored = PuzzleData::FromSave(record);
    if (!restored) {
        reader.Note("the puzzle in progress cannot be restored; it is dropped");
        return;
    }
    // Compared before the move below, which empties the restored value.
    if (const std::optional<std::string> changed = FirstDifference(record, restored.Value().Save())) {
        reader.Note("the puzzle in progress is not read as written at \"" + *changed + "\"");
    }
    activePuzzleData = std::make_shared<PuzzleData>(std::move(restored).Value());
    const JsonNode sourceRecord = reader.Node("activeSource");
    // The source is read even when the save has no record of it, with the puzzle's group id passed
    // along. The comparison is made only when there is a record to compare with.
    activeSource = PuzzleSource::FromSave(sourceRecord, activePuzzleData->groupId());
    if (reader.Has("activeSource")) {
        if (const std::optional<std::string> changed = FirstDifference(sourceRecord, activeSource.Save())) {
            reader.Note("the puzzle's source is not read as written at \"" + *changed + "\"");
        }
    }
    // The rating is not part of the save, so it is worked out again here.
    RateActivePuzzle();
}

// A group the scene no longer has is dropped (noted), and so is a second record of one.
void GameManager::LoadPuzzleGroups(SaveReader& reader)
{
    // A group without a record keeps the fresh state that Awake gave it.
    for (const JsonNode& entry : reader.EntriesById("savedPuzzleGroups", {"id", "data"})) {
        const std::string id = entry["id"].AsString();
        if (PuzzleGroupData* group = GetPuzzleGroup(id)) {
            group->Load(entry["data"], reader.Damage());
        } else {
            reader.Note("a record of no group here (\"" + Utilities::Excerpt(id) + "\"); dropped");
        }
    }
}

// Records are matched against the sources already added, so AddSourceStatistics has to be called
// before the save is read; otherwise the record is dropped and its counts are gone at the next
// save.
void GameManager::LoadSourceStatistics(SaveReader& reader)
{
    for (const JsonNode& entry : reader.EntriesById("sourceStatistics", {"id", "data"})) {
        const std::string id = entry["id"].AsString();
        if (PuzzleStatistics* statistics = FindSourceStatistics(id)) {
            statistics->Load(entry["data"], reader.Damage());
        } else {
            reader.Note("statistics of no source here (\"" + Utilities::Excerpt(id) + "\"); dropped");
        }
    }
}

// Counts of any group id are kept (and written back), so a group that comes back later
// goes on from its count.
void GameManager::LoadFreshPuzzleCounts(SaveReader& reader)
{
    for (const JsonNode& entry : reader.EntriesById("freshPuzzlesMade", {"id", "count"})) {
        const std::string id = entry["id"].AsString();
        SaveReader count(entry, "fresh puzzles of \"" + Utilities::Excerpt(id) + "\"", reader.Damage());
        freshPuzzlesMade[id] = count.Int("count", 0, 0, PuzzleGroupData::MaxCount);
    }
}

// The keys and value types here must match what LoadSave reads, since LoadSave also uses this
// result to find keys it does not know. A new field needs a line in both.
SaveMap GameManager::Save()
{
    SaveMap section;
    // With no puzzle in progress both keys are left out rather than written empty; LoadSave asks
    // for the key before it restores anything.
    if (activePuzzleData) {
        section.Add("activePuzzle", activePuzzleData->Save());
        section.Add("activeSource", activeSource.Save());
    }
    SaveList groups;
    for (const PuzzleGroupData& group : puzzleGroups) {
        SaveMap entry;
        entry.Add("id", group.groupId());
        entry.Add("data", group.Save());
        groups.Add(std::move(entry));
    }
    section.Add("savedPuzzleGroups", std::move(groups));
    SaveList statistics;
    for (const PuzzleStatistics& entry : sourceStatistics) {
        SaveMap record;
        record.Add("id", entry.id);
        record.Add("data", entry.Save());
        statistics.Add(std::move(record));
    }
    section.Add("sourceStatistics", std::move(statistics));
    SaveList made;
    for (const auto& [groupId, count] : freshPuzzlesMade) {
        SaveMap entry;
        entry.Add("id", groupId);
        entry.Add("count", count);
        made.Add(std::move(entry));
    }
    section.Add("freshPuzzlesMade", std::move(made));
    section.Add("freshPuzzlesAfterSet", freshPuzzlesAfterSet);
    section.Add("showIncorrectNumbers", showIncorrectNumbers);
    section.Add("removeNumbersFromNotes", removeNumbersFromNotes);
    section.Add("hideAllPlacedNumbers", hideAllPlacedNumbers);
    section.Add("largerNotes", largerNotes);
    section.Add("NumLevelsTillAdd", numLevelsTillAdd);
    section.Add("numberFirst", numberFirst);
    return section;
}

// The clock runs only while the game screen is current (also under a popup over it).
void GameManager::Update(float deltaSeconds)
{
    if (isPaused || !activePuzzleData) {
        return;
    }
    if (CurrentScreenId() != GameScreenId) {
        return;
    }
    // The time lives in the puzzle itself, so it is saved with it and goes on from there when the
    // game is continued.
    activePuzzleData->SetElapsedTime(activePuzzleData->elapsedTime() + deltaSeconds);
}

void GameManager::PlayNewGame(int groupIndex)
{
    AdController::showIIAd();
    const int groupCount = static_cast<int>(puzzleGroups.size());
    // With 4 groups the indexes 0 to 3 are taken; -1 and 4 end in the error below and leave the
    // current game as it is.
    if (groupIndex >= 0 && groupIndex < groupCount) {
        PlayNewGame(puzzleGroups[static_cast<std::size_t>(groupIndex)]);
        return;
    }
    Log::Error(
        "[GameManager] PlayNewGame(int groupIndex) : The given groupIndex ({0}) is out of bounds for the "
        "puzzleGroups of size {1} \"{0}\"",
        groupIndex, groupCount);
}

void GameManager::PlayNewGame(const std::string& groupId)
{
    AdController::showIIAd();
    if (PuzzleGroupData* group = GetPuzzleGroup(groupId)) {
        PlayNewGame(*group);
        return;
    }
    Log::Error("[GameManager] PlayNewGame(string groupId) : Could not find a PuzzleGroupData with the given id \"{0}\"",
               groupId);
}

// Both public overloads and the Next button of the completion popup come through here, so the
// choice between a shipped and a fresh puzzle is made in one place.
void GameManager::PlayNewGame(PuzzleGroupData& group)
{
    if (makingPuzzle) {
        return;  // the fresh puzzle asked for before is on its way
    }
    if (WantsFreshPuzzle(group)) {
        PlayFreshPuzzle(group);
        return;
    }
    std::unique_ptr<PuzzleData> puzzle = group.GetPuzzle();
    if (!puzzle) {
        // No texts, or a text that does not parse (the group has logged which).
        Log::Error("[GameManager] PlayNewGame : The group \"{0}\" gave no puzzle; no game is started", group.groupId());
        return;
    }
    // PlayGame does not touch the source, so whoever brings a new puzzle sets it first. It is set
    // after the null check, so a failed request leaves the running puzzle with its own source.
    activeSource = PuzzleSource::Group(group.groupId());
    PlayGame(std::shared_ptr<PuzzleData>(std::move(puzzle)));
}

// Every shipped puzzle of the group's pass has been served.
bool GameManager::WantsFreshPuzzle(const PuzzleGroupData& group) const
{
    // The check for an empty file list is needed because 0 played of 0 files would otherwise count
    // as a finished pass. With 100 files, 99 played still gives a shipped puzzle and 100 played
    // asks for a fresh one.
    return freshPuzzlesAfterSet && groupRecipes.count(group.groupId()) != 0 && !group.puzzleFiles().empty() &&
           group.playedPuzzles().size() >= group.puzzleFiles().size();
}

// Puzzle i of a set was made with the recipe's seed + i, so fresh puzzles go on from there.
void GameManager::PlayFreshPuzzle(const PuzzleGroupData& group)
{
    const creator::CreatorRecipe& recipe = groupRecipes.at(group.groupId());
    const int made = freshPuzzlesMade[group.groupId()];
    // Added up as long long so that the sum can be compared with the int limit before it is
    // narrowed. Seed 5000 with 300 files used 5000 to 5299, so the first fresh puzzle takes 5300
    // and, with 2 made, the next takes 5302.
    const long long seed = static_cast<long long>(recipe.seed) + static_cast<long long>(group.puzzleFiles().size()) + made;
    if (seed > std::numeric_limits<int>::max()) {
        Log::Error("[GameManager] PlayNewGame : No seed is left for fresh puzzles of \"{0}\"", group.groupId());
        return;
    }
    // Set before Start, so that a `done` called while Start is still running clears the flag
    // rather than being overwritten by it.
    makingPuzzle = true;
    // The callback may run after this manager is gone, so it holds a Ref and asks it first. The id
    // is copied for the same reason: `group` is only a reference.
    engine::Ref<GameManager> self(this);
    const std::string groupId = group.groupId();
    const auto done = [self, groupId](const DevicePuzzleMaker::Made& result) {
        if (GameManager* manager = self.Get()) {
            if (!result.ok) {
                Log::Error("[GameManager] PlayNewGame : A fresh puzzle of \"{0}\" was not made: {1}", groupId,
                           result.problem);
            }
            // A failure is passed on as an empty text, which OnFreshPuzzleMade answers with a
            // shipped puzzle.
            manager->OnFreshPuzzleMade(groupId, result.ok ? result.text : std::string());
        }
    };
    // A null result means that nothing was started. The flag has to be cleared then, or
    // PlayNewGame would turn down further requests.
    if (DevicePuzzleMaker::Start(recipe, static_cast<int>(seed), done) == nullptr) {
        makingPuzzle = false;
    }
}

// A puzzle that could not be made gives way to the group's next shipped one.
void GameManager::OnFreshPuzzleMade(const std::string& groupId, const std::string& text)
{
    // Cleared before any of the returns below, so that no outcome leaves new games blocked.
    makingPuzzle = false;
    // Looked up again by id, because the making may have taken a while and no pointer to the group
    // was kept.
    PuzzleGroupData* group = GetPuzzleGroup(groupId);
    if (group == nullptr) {
        return;
    }
    Result<PuzzleData> puzzle = PuzzleData::FromText(text, 0, groupId);
    if (text.empty() || !puzzle) {
        std::unique_ptr<PuzzleData> shipped = group->GetPuzzle();
        if (shipped) {
            activeSource = PuzzleSource::Group(groupId);
            PlayGame(std::shared_ptr<PuzzleData>(std::move(shipped)));
        }
        return;
    }
    // Counted only once the text has parsed. After a failure the count stays, so the next request
    // tries the same seed again.
    ++freshPuzzlesMade[groupId];
    // The source is the group's own except for its kind, which tells a puzzle made on the device
    // from a shipped one.
    PuzzleSource source = PuzzleSource::Group(groupId);
    source.kind = PuzzleSource::Kind::Device;
    activeSource = std::move(source);
    PlayGame(std::make_shared<PuzzleData>(std::move(puzzle).Value()));
}

void GameManager::SetGroupRecipe(const std::string& groupId, creator::CreatorRecipe recipe)
{
    groupRecipes[groupId] = std::move(recipe);
}

// The way in for puzzles that do not come from a group here. A null puzzle is refused before the
// source is replaced, so the puzzle in progress keeps its own.
void GameManager::PlayPuzzle(std::shared_ptr<PuzzleData> puzzle, PuzzleSource source)
{
    if (!puzzle) {
        Log::Error("[GameManager] PlayPuzzle : No puzzle was given; no game is started");
        return;
    }
    activeSource = std::move(source);
    PlayGame(std::move(puzzle));
}

// Hands PlayGame the puzzle it already holds, so the source and the elapsed time stay as they are
// while the rating and the board are set up anew.
void GameManager::ContinueActiveGame()
{
    AdController::showIIAd();
    if (!activePuzzleData) {
        Log::Error("[GameManager] ContinueActiveGame() : There is no active puzzle to continue");
        return;
    }
    PlayGame(activePuzzleData);
}

// The board receives the same shared puzzle object that is saved and timed here, not a copy made
// by this method. It is filled before the screen is shown, so the screen does not open on the
// previous puzzle.
void GameManager::PlayGame(std::shared_ptr<PuzzleData> puzzleData)
{
    AdController::showIIAd();
    // A puzzle that was active before is dropped unfinished, without any statistic.
    activePuzzleData = std::move(puzzleData);
    RateActivePuzzle();
    if (PuzzleBoard* board = puzzleBoard.Get()) {
        board->Setup(activePuzzleData);
    }
    ShowScreen(GameScreenId);
    AdvanceNumLevelsTillAdd();
}

// Runs through 0 to numLevelsBetweenAds and starts over: with 3 between ads it goes 0, 1, 2, 3, 0.
// A loaded value above the limit also goes back to 0.
void GameManager::AdvanceNumLevelsTillAdd()
{
    // Compared before adding: a value at the top of the int range must not overflow.
    numLevelsTillAdd = numLevelsTillAdd >= numLevelsBetweenAds ? 0 : numLevelsTillAdd + 1;
}

// A name that matches none of the settings changes no flag, but the save scheduler and the
// listeners are still told. The flag is set before the listeners run, so they read the new value.
void GameManager::SetGameSetting(const std::string& setting, bool value)
{
    if (setting == MistakesSetting) {
        showIncorrectNumbers = value;
    } else if (setting == NotesSetting) {
        removeNumbersFromNotes = value;
    } else if (setting == NumbersSetting) {
        hideAllPlacedNumbers = value;
    } else if (setting == NumberFirstSetting) {
        numberFirst = value;
    } else if (setting == LargerNotesSetting) {
        largerNotes = value;
    } else if (setting == FreshPuzzlesSetting) {
        freshPuzzlesAfterSet = value;
    }
    services::SaveScheduler::ChangeMade();
    // A copy: a listener may add listeners.
    const auto listeners = OnGameSettingChanged;
    for (const auto& listener : listeners) {
        if (listener) {
            listener(setting);
        }
    }
}

void GameManager::ActivePuzzleCompleted()
{
    // The puzzle is released further down, so a second call for the same completion stops here and
    // counts nothing twice.
    if (!activePuzzleData) {
        return;
    }
    AdController::showIIAd();
    // What the rest of the method needs is copied out now: the time, technique and hints can no
    // longer be read once the puzzle is released, and a listener may start another game and
    // replace activeSource.
    const PuzzleSource source = activeSource;
    const float time = activePuzzleData->elapsedTime();
    const std::string hardest = ActivePuzzleHardestTechnique();
    const int hintsUsed = PuzzleSharing::HintsUsed(*activePuzzleData);
    services::Announcer::Say(core::Utilities::Format("Puzzle complete in {0}", core::Utilities::FormatTimer(time)));
    // The finished puzzle is neither saved nor offered for continuing (the board may still
    // hold it until its next Setup).
    activePuzzleData.reset();

    const auto [displayName, bestTime, newBest] = CountCompletion(source, time);
    // Worked out apart from the giving, because the popup is told the number too. A source that
    // earns no hint gives 0, and the currency manager is then not called.
    const int hintsAwarded = source.earnsHint ? hintsPerCompletedPuzzle : 0;
    if (CurrencyManager* currencies = CurrencyManager::Instance(); currencies != nullptr && hintsAwarded > 0) {
        currencies->Give(std::string(HintsCurrencyId), hintsAwarded);
    }
    // A copy: a listener may add listeners.
    const auto listeners = OnPuzzleCompleted;
    // Listeners run after the result is counted and the puzzle released, so they see the new
    // statistics and no puzzle in progress. They are given the source and the time for that
    // reason.
    for (const auto& listener : listeners) {
        if (listener) {
            listener(source, time);
        }
    }

    PopupManager* popups = PopupManager::Instance();
    if (popups == nullptr) {
        return;
    }
    // The source's own result name goes before the display name in the line meant for sharing.
    const std::string resultName = source.resultName.empty() ? displayName : source.resultName;
    // Only a group has a next puzzle to offer.
    const bool offersNext = source.IsGroup() && GetPuzzleGroup(source.statsId) != nullptr;
    // The popup finds these values by position, and std::any gives a value back only as the exact
    // type put in. Changing the order, or a float to a double, has to be done on both sides.
    const std::vector<std::any> inData{std::any(displayName),
                                       std::any(time),
                                       std::any(bestTime),
                                       std::any(newBest),
                                       std::any(hardest),
                                       std::any(PuzzleSharing::ResultLine(resultName, time, hintsUsed)),
                                       std::any(hintsAwarded),
                                       std::any(offersNext)};
    // The popup closes later, when this call has long returned, so the callback keeps a Ref to
    // check and its own copy of the source.
    engine::Ref<GameManager> self(this);
    popups->Show(std::string(PuzzleCompletePopupId), &inData,
                 [self, source](bool cancelled, const std::vector<std::any>* outData) {
                     (void)outData;
                     if (GameManager* manager = self.Get()) {
                         manager->OnPuzzleCompletePopupClosed(source, cancelled);
                     }
                 });
}

// A save made with another set of groups can name a group that is gone: the result has
// nowhere to be counted, but the player still sees the completion.
GameManager::CountedCompletion GameManager::CountCompletion(const PuzzleSource& source, float time)
{
    // Stays at its defaults when neither a group nor a source matches, and the caller goes on with
    // those.
    CountedCompletion counted;
    if (source.IsGroup()) {
        if (PuzzleGroupData* group = GetPuzzleGroup(source.statsId)) {
            group->SetPuzzlesCompleted(std::min(group->PuzzlesCompleted() + 1, PuzzleGroupData::MaxCount));
            group->SetTotalTime(group->TotalTime() + time);
            // A shortest time of 0 means none has been recorded. The first finish in 95 seconds is
            // therefore a best, a later 120 is not, and neither is another 95, since the time must
            // be beaten.
            if (group->MinTime() == 0.0f || time < group->MinTime()) {
                group->SetMinTime(time);
                counted.newBest = true;
            }
            counted.displayName = group->displayName();
            counted.bestTime = group->MinTime();
        }
    } else if (PuzzleStatistics* statistics = FindSourceStatistics(source.statsId)) {
        counted.newBest = statistics->AddCompletion(time);
        // The source's label names the single puzzle and goes before the general name of its
        // statistics.
        counted.displayName = source.label.empty() ? statistics->displayName : source.label;
        counted.bestTime = statistics->minTime;
    }
    return counted;
}

// Next offers another puzzle of the group; other sources have no next, so both buttons
// lead back.
void GameManager::OnPuzzleCompletePopupClosed(const PuzzleSource& source, bool cancelled)
{
    // Looked up again rather than remembered from the completion, so a group that cannot be found
    // leads back instead of to a new game.
    PuzzleGroupData* group = source.IsGroup() ? GetPuzzleGroup(source.statsId) : nullptr;
    if (!cancelled && group != nullptr) {
        PlayNewGame(*group);
        return;
    }
    GoBack();
}

// The first entry of an id wins: adding it again changes neither its counts nor its name.
void GameManager::AddSourceStatistics(std::string id, std::string displayName)
{
    if (FindSourceStatistics(id) != nullptr) {
        return;
    }
    PuzzleStatistics entry;
    entry.id = std::move(id);
    entry.displayName = std::move(displayName);
    sourceStatistics.push_back(std::move(entry));
}

// Returns a pointer into the list itself, so callers change the stored statistics through it; null
// for an unknown id.
PuzzleStatistics* GameManager::FindSourceStatistics(std::string_view id)
{
    for (PuzzleStatistics& entry : sourceStatistics) {
        if (entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

// Takes the source's label first, then the display name of the puzzle's group, and "" when there
// is no puzzle or the group is not found.
std::string GameManager::ActivePuzzleDifficultyStr() const
{
    if (!activePuzzleData) {
        return {};
    }
    if (!activeSource.label.empty()) {
        return activeSource.label;
    }
    const PuzzleGroupData* group = GetPuzzleGroup(activePuzzleData->groupId());
    return group != nullptr ? group->displayName() : std::string();
}

// Replaces the puzzle without filling the board or showing a screen. Null is allowed: it leaves a
// group source with an empty id and no rating.
void GameManager::SetActivePuzzleData(std::shared_ptr<PuzzleData> puzzle)
{
    activePuzzleData = std::move(puzzle);
    activeSource = PuzzleSource::Group(activePuzzleData ? activePuzzleData->groupId() : std::string());
    RateActivePuzzle();
}

void GameManager::RateActivePuzzle()
{
    // Cleared first, so that a puzzle that cannot be rated does not keep the rating of the one
    // before.
    activeRating.reset();
    // Boards larger than the candidate grid can hold get no rating; their score and hardest
    // technique then read as "".
    if (activePuzzleData && activePuzzleData->boardSize() <= creator::CandidateGrid::MaxSize) {
        activeRating = creator::DifficultyRater::Rate(activePuzzleData->boxRows(), activePuzzleData->boxCols(),
                                                      activePuzzleData->defaultState());
    }
}

std::string GameManager::ActivePuzzleScoreStr() const
{
    // Both are asked for, because completing a puzzle releases it but leaves the rating in place
    // until the next one is rated.
    return activePuzzleData && activeRating ? std::to_string(activeRating->score) : std::string();
}

std::string GameManager::ActivePuzzleHeading() const
{
    const std::string name = ActivePuzzleDifficultyStr();
    const std::string score = ActivePuzzleScoreStr();
    if (name.empty() || score.empty()) {
        // At least one of the two is empty here, so joining them gives the other alone, without a
        // separator. "Hard" and "320" together become "Hard · 320" below.
        return name + score;
    }
    return name + " \u00b7 " + score;
}

std::string GameManager::ActivePuzzleHardestTechnique() const
{
    if (!activePuzzleData || !activeRating) {
        return {};
    }
    // A rating that logic alone did not finish has its own wording, whatever hardest technique was
    // found. A puzzle solved without any technique recorded gives "".
    if (!activeRating->solvedByLogic) {
        return "beyond the known techniques";
    }
    return activeRating->hardest ? std::string(creator::TechniqueName(*activeRating->hardest)) : std::string();
}

std::string GameManager::ActivePuzzleTimeStr() const
{
    if (!activePuzzleData) {
        return "00:00";
    }
    return Utilities::FormatTimer(activePuzzleData->elapsedTime());
}

// The returned pointer is into puzzleGroups, so changes made through it are what Save writes. The
// const overload below does the same search for the reading methods.
PuzzleGroupData* GameManager::GetPuzzleGroup(std::string_view id)
{
    for (PuzzleGroupData& group : puzzleGroups) {
        if (group.groupId() == id) {
            return &group;
        }
    }
    return nullptr;
}

const PuzzleGroupData* GameManager::GetPuzzleGroup(std::string_view id) const
{
    for (const PuzzleGroupData& group : puzzleGroups) {
        if (group.groupId() == id) {
            return &group;
        }
    }
    return nullptr;
}

}  // namespace game
