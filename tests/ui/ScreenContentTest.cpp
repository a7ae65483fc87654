/*
 * Checks what the game's pages and popups display and which settings their switches change, using
 * the real managers on a headless scene. The fixture adds the managers, then Build makes the views
 * from the templates, registers them by id and steps one frame. Tests that need certain groups,
 * settings or sounds from the start set them before Build. After it they show a screen or popup by
 * its id, step the world and read the text and switch components.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "core/CapturingLogSink.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/GameManager.h"
#include "puzzle/PuzzleGroupData.h"
#include "scene/DialogTemplates.h"
#include "scene/ScreenTemplates.h"
#include "services/SaveManager.h"
#include "services/SoundManager.h"
#include "support/GameWorld.h"
#include "ui/GameScreen.h"
#include "ui/GameSettingsPopup.h"
#include "ui/MainScreen.h"
#include "ui/PopupManager.h"
#include "ui/PuzzleCompletePopup.h"
#include "ui/ScreenManager.h"
#include "ui/SettingsPopup.h"
#include "ui/StatsListItem.h"
#include "ui/StatsScreen.h"
#include "ui/ToggleSlider.h"

using namespace core;
using namespace game;
using namespace puzzle;
using namespace scene;
using namespace services;
using namespace ui;

namespace {

// A 4×4 puzzle text (2×2 boxes).
constexpr const char* kSmallPuzzle = "7,2,2,t0,1,2,3,2,t3,0,1,1,0,t3,2,3,2,1,t0";

// The screens and popups of the game over a game manager without a board: the pages only
// read the manager's groups, active puzzle and settings.
class ScreenContent : public ::testing::Test {
protected:
    void SetUp() override
    {
        world.AddManager<SaveManager>();
        sounds = world.AddManager<SoundManager>();
        game = world.AddManager<GameManager>();
        std::vector<PuzzleGroupData> groups;
        for (const char* name : {"Easy", "Medium", "Hard", "Expert", "6×6"}) {
            // Each group holds the same puzzle and uses one string for both id and name, so tests
            // can tell groups apart by name alone and pass that name as a group id.
            groups.emplace_back(name, name, std::vector<std::string>{kSmallPuzzle});
        }
        game->SetPuzzleGroups(std::move(groups));
        popups = world.AddManager<PopupManager>();
        screens = world.AddManager<ScreenManager>();
        // Listening starts before any view exists, so a change reported while a popup is built or
        // opened is recorded too. The game settings test relies on this when it expects an empty
        // list.
        game->OnGameSettingChanged.push_back(
            [this](const std::string& setting) { settingsChanged.push_back(setting); });
    }

    // Pages and popups as the game builds them; then the first frame.
    void Build()
    {
        engine::SceneObject* pages = world.Canvas().CreateChild("screens");
        pages->Transform().SetFill();
        main = ScreenTemplates::BuildMainScreen(*pages, {{"easy", "Easy", "9×9"}}, "stats", "settings", "new_game");
        stats = ScreenTemplates::BuildStatsScreen(*pages, "stats");
        // The helper returns the base type; the cast back holds because the component it adds is a
        // GameScreen.
        gameScreen = static_cast<GameScreen*>(AddGameScreen(*pages));
        for (Screen* screen : std::initializer_list<Screen*>{main.screen, gameScreen, stats})
            screens->AddScreen(screen);
        engine::SceneObject* layer = world.Canvas().CreateChild("popups");
        layer->Transform().SetFill();
        complete = DialogTemplates::BuildPuzzleCompletePopup(*layer, "puzzle_complete", {});
        gameSettings = DialogTemplates::BuildGameSettingsPopup(*layer, "game_settings", {});
        soundSettings = DialogTemplates::BuildSettingsPopup(*layer, "settings", {}, {"Light", "Dark"});
        // These ids are the ones tests pass to Show and GetPopupById.
        popups->AddPopup("puzzle_complete", *complete);
        popups->AddPopup("game_settings", *gameSettings);
        popups->AddPopup("settings", *soundSettings);
        // Start runs on the new components in this step, so tests find them ready.
        world.Step();
    }

    // A plain game screen (no board): the difficulty and time labels only.
    Screen* AddGameScreen(engine::SceneObject& pages)
    {
        engine::SceneObject* object = pages.CreateChild("game");
        object->Transform().SetFill();
        auto* screen = object->AddComponent<GameScreen>();
        screen->SetId("game");
        screen->difficultyText = object->CreateChild("difficulty")->AddComponent<engine::Text>();
        screen->timeText = object->CreateChild("time")->AddComponent<engine::Text>();
        return screen;
    }

    // Puts a puzzle in progress without a board: parses the shared text under the given group id,
    // sets its clock and makes it the manager's active puzzle. Value() counts on kSmallPuzzle
    // being a text that parses.
    void StartPuzzle(const std::string& groupId, float elapsed)
    {
        auto puzzle = std::make_shared<PuzzleData>(PuzzleData::FromText(kSmallPuzzle, 0, groupId).Value());
        puzzle->SetElapsedTime(elapsed);
        game->SetActivePuzzleData(puzzle);
    }

    // Declared before the world and so destroyed after it, which keeps the sink in place while the
    // scene is torn down.
    CapturingLogSink log;  // the manager has no board to show puzzles on: expected and quiet
    testsupport::GameWorld world;
    // The scene owns what these pointers refer to. The manager pointers are set in SetUp; the view
    // pointers stay null until Build, and the completion popup test uses that to build only once.
    SoundManager* sounds = nullptr;
    GameManager* game = nullptr;
    PopupManager* popups = nullptr;
    ScreenManager* screens = nullptr;
    ScreenTemplates::MainView main;
    GameScreen* gameScreen = nullptr;
    StatsScreen* stats = nullptr;
    PuzzleCompletePopup* complete = nullptr;
    GameSettingsPopup* gameSettings = nullptr;
    SettingsPopup* soundSettings = nullptr;
    std::vector<std::string> settingsChanged;
};

TEST_F(ScreenContent, TheContinueButtonShowsOnlyWithAPuzzleInProgress)
{
    Build();
    EXPECT_FALSE(main.continueButton->ActiveSelf());

    // 83.4 seconds is 1 minute and 23.4 seconds, shown as 01:23 with the fraction dropped. Even if
    // the clock ran during the two frames of this test, about 83.43 would read the same.
    StartPuzzle("Medium", 83.4f);
    screens->Show("game");
    world.Step();
    // The whole text must match; the number after the dot may have any value.
    EXPECT_TRUE(std::regex_match(gameScreen->difficultyText->GetText(), std::regex("Medium · [0-9]+")))
        << gameScreen->difficultyText->GetText();
    EXPECT_EQ(gameScreen->timeText->GetText(), "01:23");
    screens->Back();
    world.Step();
    EXPECT_TRUE(main.continueButton->ActiveSelf());
    EXPECT_EQ(main.screen->continueDifficultyText->GetText(), "Difficulty: Medium");
    EXPECT_EQ(main.screen->continueTimeText->GetText(), "Time: 01:23");
}

// Without a puzzle the clock is left alone (the scene's "00:00" before the first puzzle): a
// finished puzzle's time stays on it behind the completion popup, where a reset to zero would
// read as a lost time.
TEST_F(ScreenContent, TheGameScreenTimeIsLeftAloneWithoutAPuzzle)
{
    Build();
    // Neither empty nor zero, so a reset or a refresh of the label would show.
    gameScreen->timeText->SetText("12:34");
    world.Step();
    EXPECT_EQ(gameScreen->timeText->GetText(), "12:34") << "no puzzle: the clock is left as it was";
}

TEST_F(ScreenContent, StatisticsRowsFollowTheGroupsAndThePoolGrowsOnce)
{
    // A copy: the changes reach the manager only through SetPuzzleGroups, which is called before
    // Build so the page has them at its first show.
    std::vector<PuzzleGroupData> groups = game->PuzzleGroupDatas();
    // Medium gets 300 seconds over 3 puzzles, an average of 100 seconds or 01:40, and a best time
    // of 61.5 seconds, which reads 01:01. The other groups keep nothing completed.
    groups[1].SetPuzzlesCompleted(3);
    groups[1].SetTotalTime(300.0f);
    groups[1].SetMinTime(61.5f);
    game->SetPuzzleGroups(std::move(groups));
    Build();

    // The page is shown twice to prove that rows are reused: five groups need five pool objects
    // both times, where adding rows at each show would give ten.
    for (int shows = 0; shows < 2; ++shows) {
        screens->Show("stats");
        world.Step();
        const std::vector<PoolObject*> rows = stats->RowPool()->PoolObjects();
        EXPECT_EQ(rows.size(), 5u);
        std::vector<std::string> names;
        for (PoolObject* row : rows) {
            // The pool may keep inactive rows as spares, so only active ones count as listed.
            if (row->Owner().ActiveSelf())
                names.push_back(row->GetComponent<StatsListItem>()->groupNameText->GetText());
        }
        EXPECT_EQ(names, (std::vector<std::string>{"Easy", "Medium", "Hard", "Expert", "6×6"}));
        screens->Back();
        world.Step();
    }
    // Rows stand in group order, as the names above confirm, so index 1 is Medium and index 0 is
    // Easy.
    const StatsListItem* medium = stats->RowPool()->PoolObjects()[1]->GetComponent<StatsListItem>();
    EXPECT_EQ(medium->puzzleCompletedText->GetText(), "3");
    EXPECT_EQ(medium->bestTimeText->GetText(), "01:01");
    EXPECT_EQ(medium->averageTimeText->GetText(), "01:40");
    const StatsListItem* easy = stats->RowPool()->PoolObjects()[0]->GetComponent<StatsListItem>();
    EXPECT_EQ(easy->puzzleCompletedText->GetText(), "0");
    EXPECT_EQ(easy->bestTimeText->GetText(), "\u2013") << "nothing completed: no time";
    EXPECT_EQ(easy->averageTimeText->GetText(), "\u2013");
}

TEST_F(ScreenContent, ThePuzzleCompletePopupShowsItsInput)
{
    struct Case {
        int hints;
        bool newBest;
        const char* awarded;
    };
    for (const Case& c : {Case{1, true, "+1"}, Case{0, false, "+0"}}) {
        game->SetHintsPerCompletedPuzzle(c.hints);
        // Only the first round builds. The second shows the same popup again, so a "+1" or a
        // new-best mark left over from the first round would be caught.
        if (complete == nullptr)
            Build();
        // Position and type both matter: group name as std::string, this puzzle's time and the
        // best time as float, then the new-best flag as bool. std::any gives back only the exact
        // type stored, so a literal or a double would not do. 95.5 seconds reads 01:35.
        const std::vector<std::any> inData{std::any(std::string("Hard")), std::any(95.5f), std::any(61.0f),
                                           std::any(c.newBest)};
        popups->Show("puzzle_complete", &inData);
        world.Step();
        EXPECT_EQ(complete->difficultyNameText->GetText(), "Hard");
        EXPECT_EQ(complete->puzzleTimeText->GetText(), "01:35");
        EXPECT_EQ(complete->bestTimeText->GetText(), "01:01");
        EXPECT_EQ(complete->newBestIndicator->ActiveSelf(), c.newBest);
        EXPECT_EQ(complete->awardedHintsText->GetText(), c.awarded);
        complete->Hide(true);
        // Half a second of frames lets the hiding finish before the next round shows the popup
        // again.
        world.RunFor(0.5f);
    }
}

// Every text of a settings row, box and (unless it wraps) measured words, ends well before the row's switch,
// and the switch stays inside the row.
TEST_F(ScreenContent, SwitchRowTextsKeepClearOfTheirSwitches)
{
    constexpr float MinimumGap = 24.0f;
    Build();
    const std::vector<std::pair<std::string, std::vector<std::string>>> popupRows = {
        {"game_settings", {"mistakes", "notes", "numbers"}}, {"settings", {"music", "sound"}}};
    for (const auto& [popupId, rows] : popupRows) {
        popups->Show(popupId);
        // Positions are read a second after opening, once the popup has settled.
        world.RunFor(1.0f);
        for (const std::string& rowName : rows) {
            const engine::SceneObject* row = popups->GetPopupById(popupId)->Owner().Find("panel/" + rowName);
            ASSERT_NE(row, nullptr) << popupId << "/" << rowName;
            const engine::Rect rowRect = row->Transform().WindowRect();
            const engine::Rect switchRect = row->Find("toggle")->Transform().WindowRect();
            // Half a pixel is left for rounding.
            EXPECT_LE(switchRect.XMax(), rowRect.XMax() + 0.5f) << rowName;
            for (const engine::Text* text : row->Find("text")->GetComponentsInChildren<engine::Text>()) {
                const engine::Rect box = text->Owner().Transform().WindowRect();
                // A box that ends in time says nothing about words running out of it, so their
                // width is measured as well. The test window has canvas scale 1, so a width
                // measured at the font size can be added to a window position.
                const float words = world.Backend().MeasureText(text->GetText(), text->FontSize(), false).x;
                EXPECT_LE(box.XMax() + MinimumGap, switchRect.XMin()) << rowName << " " << text->GetText();
                // A wrapped line breaks within its box; a single line must fit as a whole.
                if (!text->Wrap()) {
                    EXPECT_LE(box.XMin() + words + MinimumGap, switchRect.XMin()) << rowName << " " << text->GetText();
                }
            }
        }
        popups->CloseActivePopup();
        world.RunFor(1.0f);
    }
}

// The symbols before the sound captions differ in width; the words after them still start
// at one x because each symbol has a slot of its own.
TEST_F(ScreenContent, SoundCaptionsStartAtOneXWhateverTheirSymbol)
{
    Build();
    popups->Show("settings");
    world.RunFor(1.0f);
    const engine::SceneObject& panel = *soundSettings->Owner().Find("panel");
    // Asserted first because the lambdas below use what Find returns without a null check.
    for (const char* path : {"music/text/icon", "sound/text/icon"}) ASSERT_NE(panel.Find(path), nullptr) << path;
    const auto textAt = [&panel](const std::string& path) {
        return panel.Find(path)->GetComponent<engine::Text>()->GetText();
    };
    const auto leftAt = [&panel](const std::string& path) { return panel.Find(path)->Transform().WindowRect().XMin(); };
    EXPECT_EQ(textAt("music/text/icon"), "\u266B");
    EXPECT_EQ(textAt("music/text/caption"), "Music");
    EXPECT_EQ(textAt("sound/text/icon"), "\u266A");
    EXPECT_EQ(textAt("sound/text/caption"), "Sound effects");
    // Exact equality is meant: captions placed after symbols of their natural widths would differ
    // here.
    EXPECT_EQ(leftAt("music/text/caption"), leftAt("sound/text/caption"));
    EXPECT_EQ(leftAt("music/text/icon"), leftAt("sound/text/icon"));
    EXPECT_GT(leftAt("music/text/caption"), panel.Find("music/text/icon")->Transform().WindowRect().XMax());
}

TEST_F(ScreenContent, GameSettingsOpenWithoutCallingBackThenEachSwitchSetsItsSetting)
{
    // A mix of on and off, so a switch that showed a neighbour's setting would be noticed.
    game->SetStartSettings(true, false, true);
    Build();
    popups->Show("game_settings");
    world.Steps(2);
    // Opening copies the manager's values into the switches, and that must not come back as a
    // change made by the player.
    EXPECT_TRUE(settingsChanged.empty());
    EXPECT_TRUE(gameSettings->mistakesToggle->IsOn());
    EXPECT_FALSE(gameSettings->notesToggle->IsOn());
    EXPECT_TRUE(gameSettings->numbersToggle->IsOn());

    // The caption row flips its switch; the switch reports to the game manager once.
    world.Tap(*gameSettings->notesToggle->Owner().Parent()->Find("text"));
    EXPECT_EQ(settingsChanged, std::vector<std::string>{"notes"});
    EXPECT_TRUE(game->RemoveNumbersFromNotes());
    // No frame is stepped after this: the switch reports within the call itself.
    gameSettings->mistakesToggle->Toggle();
    EXPECT_EQ(settingsChanged, (std::vector<std::string>{"notes", "mistakes"}));
    EXPECT_FALSE(game->ShowIncorrectNumbers());
}

TEST_F(ScreenContent, SoundSettingsOpenWithoutChangingTheSoundsThenFollowTheSwitches)
{
    // Music is turned off before the popup exists, so a popup that pushed its own default state on
    // opening would turn it back on.
    sounds->SetSoundTypeOnOff(SoundType::Music, false);
    Build();
    popups->Show("settings");
    world.Steps(2);
    EXPECT_FALSE(soundSettings->musicToggle->IsOn());
    EXPECT_TRUE(soundSettings->soundToggle->IsOn());
    EXPECT_FALSE(sounds->IsMusicOn());

    soundSettings->musicToggle->Toggle();
    EXPECT_TRUE(sounds->IsMusicOn());
    // Sets a wanted state where Toggle flips the current one; the sound manager has to follow
    // both.
    soundSettings->soundToggle->SetToggle(false, false);
    EXPECT_FALSE(sounds->IsSoundEffectsOn());
}

}  // namespace
