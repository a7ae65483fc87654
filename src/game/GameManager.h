#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SaveReader.h"
#include "core/SaveValue.h"
#include "creator/CreatorRecipe.h"
#include "creator/DifficultyRating.h"
#include "engine/Ref.h"
#include "game/PuzzleSource.h"
#include "game/PuzzleStatistics.h"
#include "puzzle/PuzzleData.h"
#include "puzzle/PuzzleGroupData.h"
#include "services/ISaveable.h"
#include "services/SingletonComponent.h"

namespace board {
class PuzzleBoard;
}

namespace game {

// Runs the game between the screens and the puzzle model: owns the difficulty groups and the
// puzzle in play, starts new puzzles and continues the active one on the board, keeps the
// play clock, holds the three game settings the board follows, handles a completed puzzle
// (statistics, hint reward, the completion popup) and persists all of it in the save section
// "game_manager".
//
// Scene values (the groups, the reward, the ad spacing, the settings' start values, the
// board) are set on a component that is not yet in a scene: the creation step (Awake)
// registers with the save manager, initializes the board and reads the save section, so
// the builder adds the component to a detached object, sets the values, then attaches the
// object, after the save manager and the board are in the scene.
//
// The active puzzle is shared with the board: a completed puzzle stops being active here
// while the board still shows it (and may still repaint it) until the next Setup.
class GameManager : public services::SingletonComponent<GameManager>, public services::ISaveable {
public:
    // Setting names for SetGameSetting and OnGameSettingChanged.
    static constexpr std::string_view MistakesSetting = "mistakes";
    static constexpr std::string_view NotesSetting = "notes";
    static constexpr std::string_view NumbersSetting = "numbers";
    // Number-first input: a plain tap on a number button locks it (off: cell-first).
    static constexpr std::string_view NumberFirstSetting = "numberFirst";
    // Notes drawn larger in their slots (a display choice; off in saves made before it).
    static constexpr std::string_view LargerNotesSetting = "larger_notes";
    // "Fresh puzzles after the set": once a group's shipped puzzles have all been played, its
    // next puzzles are made on the device by its recipe instead of a relabelled pass.
    static constexpr std::string_view FreshPuzzlesSetting = "fresh";
    static constexpr std::string_view GameScreenId = "game";
    static constexpr std::string_view PuzzleCompletePopupId = "puzzle_complete";
    static constexpr std::string_view HintsCurrencyId = "hints";

    // Raised after every SetGameSetting with the setting's name, in the order added.
    std::vector<std::function<void(const std::string& setting)>> OnGameSettingChanged;
    // Raised when a puzzle is completed, before the completion popup, with its source and
    // its time in seconds.
    std::vector<std::function<void(const PuzzleSource& source, float seconds)>> OnPuzzleCompleted;

    // --- scene values (before the component is attached)
    void SetPuzzleGroups(std::vector<puzzle::PuzzleGroupData> groups) { puzzleGroups = std::move(groups); }
    void SetHintsPerCompletedPuzzle(int value) { hintsPerCompletedPuzzle = value; }
    void SetNumLevelsBetweenAds(int value) { numLevelsBetweenAds = value; }
    // Start values of the three settings; a save section replaces them.
    void SetStartSettings(bool showIncorrect, bool removeFromNotes, bool hidePlaced);
    // The board in the same scene (not owned).
    void SetPuzzleBoard(board::PuzzleBoard* board);
    // Statistics entries shown after the groups' (id and display name, e.g. "daily",
    // "Daily"); a puzzle source's statsId names one. A save section replaces their figures.
    void AddSourceStatistics(std::string id, std::string displayName);
    // The recipe that made a group's set, for fresh puzzles of its kind (no recipe: the group
    // always serves its shipped puzzles).
    void SetGroupRecipe(const std::string& groupId, creator::CreatorRecipe recipe);

    // --- read-only properties
    std::string SaveId() const override { return "game_manager"; }
    const std::vector<puzzle::PuzzleGroupData>& PuzzleGroupDatas() const { return puzzleGroups; }
    bool ShowIncorrectNumbers() const { return showIncorrectNumbers; }
    bool RemoveNumbersFromNotes() const { return removeNumbersFromNotes; }
    bool HideAllPlacedNumbers() const { return hideAllPlacedNumbers; }
    bool NumberFirst() const { return numberFirst; }
    bool LargerNotes() const { return largerNotes; }
    bool FreshPuzzlesAfterSet() const { return freshPuzzlesAfterSet; }
    // A fresh puzzle is being made for a new game.
    bool IsMakingPuzzle() const { return makingPuzzle; }
    int HintsPerCompletedPuzzle() const { return hintsPerCompletedPuzzle; }
    int NumLevelsBetweenAds() const { return numLevelsBetweenAds; }
    board::PuzzleBoard* Board() const { return puzzleBoard.Get(); }
    const std::vector<PuzzleStatistics>& SourceStatistics() const { return sourceStatistics; }
    // Where the active puzzle came from; meaningful only while a puzzle is active.
    const PuzzleSource& ActivePuzzleSource() const { return activeSource; }
    // The active puzzle's rating; none without an active puzzle or for a board too large.
    const std::optional<creator::DifficultyRating>& ActivePuzzleRating() const { return activeRating; }
    // The source's label, else the group's display name; "" without an active puzzle or
    // without either.
    std::string ActivePuzzleDifficultyStr() const;
    // "00:00" without an active puzzle.
    std::string ActivePuzzleTimeStr() const;
    // The difficulty rater's score of the active puzzle, e.g. "412"; "" without an active
    // puzzle or for a board too large to rate.
    std::string ActivePuzzleScoreStr() const;
    // What the game screen heads the board with: the group's name and the score joined by
    // " · ", e.g. "Hard · 412" (either part alone when the other is missing).
    std::string ActivePuzzleHeading() const;
    // The name of the hardest technique the active puzzle needs, e.g. "X-Wing"; "beyond the
    // known techniques" when they cannot solve it; "" without a rating.
    std::string ActivePuzzleHardestTechnique() const;

    // --- read-write properties
    bool IsPaused() const { return isPaused; }
    void SetIsPaused(bool value) { isPaused = value; }
    // nullptr when no puzzle is active.
    puzzle::PuzzleData* ActivePuzzleData() const { return activePuzzleData.get(); }
    void SetActivePuzzleData(std::shared_ptr<puzzle::PuzzleData> puzzle);
    int NumLevelsTillAdd() const { return numLevelsTillAdd; }
    void SetNumLevelsTillAdd(int value) { numLevelsTillAdd = value; }

    // --- operations
    void PlayNewGame(int groupIndex);
    void PlayNewGame(const std::string& groupId);
    // Offered only while a puzzle is active; without one it logs and does nothing.
    void ContinueActiveGame();
    // Plays a puzzle from anywhere (made on the device, the daily puzzle, an entered one):
    // it becomes the active puzzle with its source, saved with it, and the game screen shows.
    void PlayPuzzle(std::shared_ptr<puzzle::PuzzleData> puzzle, PuzzleSource source);
    void SetGameSetting(const std::string& setting, bool value);
    // The board's check found the active puzzle solved.
    void ActivePuzzleCompleted();
    core::SaveMap Save() override;

protected:
    void Awake() override;
    // The play clock.
    void Update(float deltaSeconds) override;

private:
    void PlayNewGame(puzzle::PuzzleGroupData& group);
    bool WantsFreshPuzzle(const puzzle::PuzzleGroupData& group) const;
    void PlayFreshPuzzle(const puzzle::PuzzleGroupData& group);
    void OnFreshPuzzleMade(const std::string& groupId, const std::string& text);
    void PlayGame(std::shared_ptr<puzzle::PuzzleData> puzzleData);
    PuzzleStatistics* FindSourceStatistics(std::string_view id);
    // Counts the completion in the group or the statistics entry the source names; the
    // group's or entry's display name, best time and whether it is a new best.
    struct CountedCompletion {
        std::string displayName;
        float bestTime = 0.0f;
        bool newBest = false;
    };
    CountedCompletion CountCompletion(const PuzzleSource& source, float time);
    puzzle::PuzzleGroupData* GetPuzzleGroup(std::string_view id);
    const puzzle::PuzzleGroupData* GetPuzzleGroup(std::string_view id) const;
    bool LoadSave();
    void RestoreActivePuzzle(const core::JsonNode& record, core::SaveReader& reader);
    void LoadPuzzleGroups(core::SaveReader& reader);
    void LoadSourceStatistics(core::SaveReader& reader);
    void LoadFreshPuzzleCounts(core::SaveReader& reader);
    void AdvanceNumLevelsTillAdd();
    void OnPuzzleCompletePopupClosed(const PuzzleSource& source, bool cancelled);
    // Rated whenever a puzzle becomes active (new, continued or restored from the save), so
    // puzzle texts and saves carry no rating of their own.
    void RateActivePuzzle();

    std::vector<puzzle::PuzzleGroupData> puzzleGroups;
    int hintsPerCompletedPuzzle = 1;
    int numLevelsBetweenAds = 3;
    bool showIncorrectNumbers = true;
    bool removeNumbersFromNotes = true;
    bool hideAllPlacedNumbers = true;
    bool numberFirst = false;
    bool largerNotes = false;
    bool freshPuzzlesAfterSet = false;
    bool makingPuzzle = false;
    std::map<std::string, creator::CreatorRecipe> groupRecipes;
    // Fresh puzzles made so far by group: the next takes the seed after the set's and theirs.
    std::map<std::string, int> freshPuzzlesMade;
    engine::Ref<board::PuzzleBoard> puzzleBoard;
    bool isPaused = false;
    std::shared_ptr<puzzle::PuzzleData> activePuzzleData;
    PuzzleSource activeSource;
    std::vector<PuzzleStatistics> sourceStatistics;
    std::optional<creator::DifficultyRating> activeRating;
    int numLevelsTillAdd = 0;
};

}  // namespace game
