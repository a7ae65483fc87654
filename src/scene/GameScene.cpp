/*
 * Turns the checked scene data into the game's live object tree and connects its parts.
 * BuildGameScene is the entry and fixes the order: the service managers come first, then the
 * canvas with its screens and popups, then the managers that need pointers into that canvas. Those
 * pointers travel in one CanvasParts, which AddScreens and AddPopups fill and the later manager
 * builders read. Several objects are built detached, configured, and only then handed to their
 * parent.
 */
#include "scene/GameScene.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/PuzzleBoard.h"
#include "engine/Canvas.h"
#include "engine/KeyboardFocus.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "game/DailyPuzzles.h"
#include "game/CustomPuzzle.h"
#include "game/GameManager.h"
#include "monetization/AdRecords.h"
#include "monetization/CurrencyManager.h"
#include "monetization/NotEnoughCurrencyPopup.h"
#include "puzzle/PuzzleGroupData.h"
#include "puzzle/PuzzleText.h"
#include "scene/AdViewsTemplate.h"
#include "scene/DailyTemplates.h"
#include "scene/DialogTemplates.h"
#include "scene/NotEnoughCurrencyPopupTemplate.h"
#include "scene/PlayToolsTemplates.h"
#include "scene/PuzzleEntryTemplate.h"
#include "scene/SaveNoticeTemplate.h"
#include "scene/LandscapePages.h"
#include "scene/ScreenTemplates.h"
#include "scene/UiKit.h"
#include "services/SaveManager.h"
#include "services/SaveScheduler.h"
#include "services/SoundManager.h"
#include "services/Announcer.h"
#include "services/ThemeManager.h"
#include "ui/GameScreen.h"
#include "ui/GameSettingsPopup.h"
#include "ui/MainScreen.h"
#include "ui/PopupManager.h"
#include "ui/PuzzleCompletePopup.h"
#include "ui/PuzzleEntryScreen.h"
#include "ui/SceneBackgroundTheme.h"
#include "ui/ScreenBackButton.h"
#include "ui/ScreenManager.h"
#include "ui/SettingsPopup.h"
#include "ui/DailyScreen.h"
#include "ui/StatsScreen.h"
#include "ui/SafeAreaTracker.h"
#include "ui/TopBar.h"

using namespace board;
using namespace core;
using namespace game;
using namespace monetization;
using namespace puzzle;
using namespace services;
using namespace ui;

namespace scene {

namespace {

using engine::SceneObject;

// The pieces the managers are wired to once the canvas is in the scene.
struct CanvasParts {
    // These pointers own nothing: the objects belong to the canvas tree. They stay valid when the
    // canvas is moved into the scene, because moving a unique_ptr does not move the object it
    // holds.
    Screen* main = nullptr;
    Screen* game = nullptr;
    Screen* stats = nullptr;
    Screen* daily = nullptr;
    ui::PuzzleEntryScreen* entry = nullptr;
    PuzzleBoard* board = nullptr;
    // Kept whole, not just the board pointer, because the tools popup is built from it.
    BoardTemplates::BoardView boardView;
    // Each popup with the id it is registered under, in build order. AddPopups looks up the popup
    // records by this id, and AddPopupManager hands the pairs to the manager.
    std::vector<std::pair<std::string, Popup*>> popups;
    // Stays null when the data names no not-enough-currency popup, or when that popup has no
    // reward button.
    engine::Button* rewardButton = nullptr;
};

// Translates the data's enums into the screen's own. Any kind other than Swipe becomes Fade.
Screen::TransitionInfo TransitionFrom(const TransitionRecord& record)
{
    Screen::TransitionInfo info;
    info.animate = record.animate;
    info.animationType =
        record.kind == TransitionKind::Swipe ? Screen::TransitionInfo::Type::Swipe : Screen::TransitionInfo::Type::Fade;
    info.animationDuration = record.duration;
    // There is no default case, so a new EasingStyle needs its own case here; without one the info
    // keeps the style it was constructed with.
    switch (record.style) {
    case EasingStyle::Linear:
        info.animationStyle = UIAnimation::Style::Linear;
        break;
    case EasingStyle::EaseIn:
        info.animationStyle = UIAnimation::Style::EaseIn;
        break;
    case EasingStyle::EaseOut:
        info.animationStyle = UIAnimation::Style::EaseOut;
        break;
    }
    return info;
}

// A kind without a record leaves the screen's transitions as its builder set them.
void ApplyTransitions(Screen& screen, const GameRecords& records, ScreenKind kind)
{
    if (const ScreenRecord* record = records.FindScreen(kind)) {
        screen.showTransition = TransitionFrom(record->show);
        screen.hideTransition = TransitionFrom(record->hide);
    }
}

// "9×9", "6×6": the board a group's puzzles are played on (its first text says).
std::string BoardSizeText(const GroupRecord& group)
{
    // A group without texts, or one whose first text does not parse, gets an empty size text and
    // still keeps its entry on the main screen.
    if (group.puzzleTexts.empty())
        return "";
    const Result<PuzzleText> text = PuzzleText::Parse(group.puzzleTexts.front());
    if (!text)
        return "";
    // A board size of 6 gives "6×6"; the escape is the multiplication sign, not the letter x.
    const std::string side = std::to_string(text->BoardSize());
    return side + "\u00D7" + side;
}

void AddManagers(engine::Scene& scene, const SceneFileData& data)
{
    // BuildGameScene finds this object again by its name, so the two strings must stay the same.
    SceneObject* managers = scene.CreateObject("Managers");
    SceneObject* saves = managers->CreateChild("SaveManager");
    saves->AddComponent<SaveManager>();
    saves->AddComponent<services::SaveScheduler>();
    managers->CreateChild("Announcer")->AddComponent<services::Announcer>();
    managers->CreateChild("ThemeManager")->AddComponent<ThemeManager>(data.themes);
    managers->CreateChild("SoundManager")
        ->AddComponent<SoundManager>(services::MakeSoundInfos(data.sounds));
    // Built detached so that the currency data is already applied when the object joins the
    // managers.
    auto currencyObject = SceneObject::Create("CurrencyManager");
    data.currencies.ApplyTo(*currencyObject->AddComponent<CurrencyManager>());
    managers->AddChild(std::move(currencyObject));
}

// Has to run before AddPopups, which reads parts.boardView. The screens are built first, then
// given transitions, then arranged for landscape.
void AddScreens(SceneObject& canvas, const SceneFileData& data, CanvasParts& parts)
{
    const GameRecords& records = data.game;
    SceneObject* screens = UiKit::Fill(canvas, "screens");
    const ScreenRecord* statsRecord = records.FindScreen(ScreenKind::Stats);
    // The same id goes to the main screen and to the statistics screen below, so the fallback
    // keeps them in agreement when the data has no statistics record.
    const std::string statsId = statsRecord != nullptr ? statsRecord->id : "stats";

    std::vector<ScreenTemplates::GroupEntry> groups;
    for (const GroupRecord& group : records.groups)
        groups.push_back({group.id, group.displayName, BoardSizeText(group)});
    // The popup ids passed here are the constants AddPopups registers its popups under; a
    // different id would name no registered popup.
    ScreenTemplates::MainView main =
        ScreenTemplates::BuildMainScreen(*screens, groups, statsId, SettingsPopupId, NewGamePopupId);
    ScreenTemplates::GameView game = ScreenTemplates::BuildGameScreen(*screens, GameSettingsPopupId);
    StatsScreen* stats = ScreenTemplates::BuildStatsScreen(*screens, statsId);
    DailyScreen* daily = DailyTemplates::BuildDailyScreen(*screens, NewGamePopupId);
    // The calendar comes and goes as the statistics page does.
    ApplyTransitions(*daily, records, ScreenKind::Stats);
    parts.daily = daily;
    ApplyTransitions(*main.screen, records, ScreenKind::Main);
    ApplyTransitions(*game.screen, records, ScreenKind::Game);
    ApplyTransitions(*stats, records, ScreenKind::Stats);
    parts.main = main.screen;
    parts.game = game.screen;
    parts.stats = stats;
    parts.board = game.board.board;
    parts.boardView = game.board;
    // This page has no screen kind of its own here, so it borrows the statistics page's
    // transitions, as the calendar does.
    parts.entry = PuzzleEntryTemplate::BuildPuzzleEntryScreen(*screens, NewGamePopupId);
    ApplyTransitions(*parts.entry, records, ScreenKind::Stats);

    // Arranging looks the parts up by name among what is already built, so it must follow the
    // builders. A page part that is not found is skipped.
    LandscapePages::ArrangeMainPage(main.screen->Owner());
    // Also sets the board layout's margin and row metrics, which is why the layout is passed along
    // with the page.
    LandscapePages::ArrangeGamePage(game.screen->Owner(), *game.board.layout);
    LandscapePages::ArrangeStatsPage(stats->Owner());
    LandscapePages::ArrangeDailyPage(daily->Owner());
    LandscapePages::ArrangeEntryPage(parts.entry->Owner());

    ui::TopBar* bar = ScreenTemplates::BuildTopBar(canvas, records.durations.backButtonFade).bar;
    // A turned phone moves its notch: the pages and the bar follow the safe area.
    for (Screen* screen : {parts.main, parts.game, parts.stats, parts.daily, static_cast<Screen*>(parts.entry)}) {
        // The callback holds a Ref instead of the raw pointer and tests it on each call, so it
        // does nothing once the screen is gone.
        screen->Owner().AddComponent<ui::SafeAreaTracker>([page = engine::Ref<Screen>(screen)] {
            if (Screen* live = page.Get())
                live->AdjustScreen();
        });
    }
    bar->Owner().AddComponent<ui::SafeAreaTracker>([target = engine::Ref<ui::TopBar>(bar)] {
        if (ui::TopBar* live = target.Get())
            live->FitSafeArea();
    });
}

void AddPopups(SceneObject& canvas, const SceneFileData& data, CanvasParts& parts)
{
    SceneObject* popups = UiKit::Fill(canvas, "popups");
    DialogTemplates::Timing timing;
    // Only the toggle time comes from the data; the rest of the timing keeps its defaults.
    timing.toggleSeconds = data.game.durations.toggleHandle;
    parts.popups.emplace_back(PuzzleCompletePopupId,
                              DialogTemplates::BuildPuzzleCompletePopup(*popups, PuzzleCompletePopupId, timing));
    parts.popups.emplace_back(GameSettingsPopupId,
                              DialogTemplates::BuildGameSettingsPopup(*popups, GameSettingsPopupId, timing));
    // The names keep the order of the theme list.
    std::vector<std::string> themeNames;
    for (const Theme& theme : data.themes.themes) themeNames.push_back(theme.name);
    parts.popups.emplace_back(SettingsPopupId,
                              DialogTemplates::BuildSettingsPopup(*popups, SettingsPopupId, timing, themeNames,
                                                                  data.scenePath.parent_path()));
    parts.popups.emplace_back(NewGamePopupId, DialogTemplates::BuildNewGamePopup(*popups, NewGamePopupId, timing));
    // Built from the board view, so the game screen must exist by now.
    parts.popups.emplace_back(PlayToolsTemplates::ToolsPopupId,
                              PlayToolsTemplates::BuildToolsPopup(*popups, PlayToolsTemplates::ToolsPopupId, timing,
                                                                  parts.boardView));

    // An empty id means the game has no such popup: nothing is built and the reward button stays
    // null.
    const std::string& notEnoughId = data.currencies.notEnoughPopupId;
    if (!notEnoughId.empty()) {
        SceneObject* notEnough = popups->AddChild(BuildNotEnoughCurrencyPopup(notEnoughId));
        if (auto* popup = notEnough->GetComponent<NotEnoughCurrencyPopup>()) {
            parts.popups.emplace_back(notEnoughId, popup);
            // The popup refers to the button's scene object, while the currency manager is given
            // the Button component on it, so the component is looked up here.
            if (SceneObject* reward = popup->rewardAdButton.Get())
                parts.rewardButton = reward->GetComponent<engine::Button>();
        }
    }
    // Runs after the last popup is added so that the optional one is covered too. A popup without
    // a record keeps what its builder set.
    for (auto& [id, popup] : parts.popups) {
        if (const PopupRecord* record = FindPopupRecord(data.popups, id))
            record->ApplyTo(*popup);
    }
}

// Returns the tree still detached, with parts already filled. The order of the children matters,
// since later ones draw above earlier ones.
std::unique_ptr<SceneObject> BuildCanvas(const SceneFileData& data, CanvasParts& parts)
{
    auto canvas = SceneObject::Create("Canvas");
    // The pages use the whole window; their anchors and layouts follow the canvas's shape.
    auto* root = canvas->AddComponent<engine::Canvas>();
    root->SetFit(engine::Canvas::Fit::Expand);
    // Wider than tall, the reference turns on its side; the templates arrange for it.
    root->SetTurnsInLandscape(true);
    canvas->AddComponent<SceneBackgroundTheme>("background");
    UiKit::Paint(*UiKit::Fill(*canvas, "background"), "background");
    AddScreens(*canvas, data, parts);
    AddPopups(*canvas, data, parts);
    BuildSaveNotice(*canvas);
    BuildUpdateNotice(*canvas);
    // Last, so ads draw above the screens and popups.
    canvas->AddChild(BuildAdsObject(data.ads, AdSdkChoiceFromEnvironment()));
    // Above everything: the keyboard's focus ring.
    UiKit::Fill(*canvas, "keyboard_focus")->AddComponent<engine::KeyboardFocus>();
    return canvas;
}

void AddPopupManager(SceneObject& managers, const CanvasParts& parts)
{
    auto object = SceneObject::Create("PopupManager");
    auto* popups = object->AddComponent<PopupManager>();
    // The manager gets its whole list before it is attached below.
    for (const auto& [id, popup] : parts.popups) popups->popupInfos.push_back({id, popup});
    // Keys belong to an open popup, not to the board under it.
    parts.board->keysBlocked = [manager = engine::Ref<PopupManager>(popups)] {
        const PopupManager* alive = manager.Get();
        // With the manager gone the answer is false, so keys reach the board again.
        return alive != nullptr && !alive->ActivePopups().empty();
    };
    // Copies the callable just assigned to the board, so it must come after that assignment.
    parts.entry->keysBlocked = parts.board->keysBlocked;
    managers.AddChild(std::move(object));
}

void AddScreenManager(SceneObject& managers, const SceneFileData& data, const CanvasParts& parts)
{
    auto object = SceneObject::Create("ScreenManager");
    auto* screens = object->AddComponent<ScreenManager>();
    // The home id and the screens are both set before the manager joins the tree.
    screens->SetHomeScreenId(data.game.homeScreenId);
    // The cast gives the braced list a single element type; with a PuzzleEntryScreen pointer among
    // Screen pointers the list's type could not be deduced.
    for (Screen* screen : {parts.main, parts.game, parts.stats, parts.daily, static_cast<Screen*>(parts.entry)})
        screens->AddScreen(screen);
    managers.AddChild(std::move(object));
}

void AddGameManager(SceneObject& managers, const SceneFileData& data, const CanvasParts& parts)
{
    const GameRecords& records = data.game;
    auto object = SceneObject::Create("GameManager");
    auto* game = object->AddComponent<GameManager>();
    // The group data is made from the records' ids, names and texts, in the records' order.
    std::vector<PuzzleGroupData> groups;
    for (const GroupRecord& group : records.groups) groups.emplace_back(group.id, group.displayName, group.puzzleTexts);
    game->SetPuzzleGroups(std::move(groups));
    game->SetHintsPerCompletedPuzzle(records.game.hintsPerCompletedPuzzle);
    game->SetNumLevelsBetweenAds(records.game.numLevelsBetweenAds);
    game->SetStartSettings(records.settings.mistakes, records.settings.notes, records.settings.numbers);
    game->SetPuzzleBoard(parts.board);
    // Daily and custom puzzles belong to no group in the records, so their statistics are
    // registered separately.
    game->AddSourceStatistics("daily", "Daily");
    game->AddSourceStatistics(std::string(CustomPuzzle::StatsId), std::string(CustomPuzzle::DisplayName));
    for (const GroupRecord& group : records.groups) {
        // An empty recipe means the group has none. A non-empty one must parse, because its value
        // is taken directly.
        if (!group.recipe.empty())
            game->SetGroupRecipe(group.id, creator::CreatorRecipe::Parse(group.recipe).Value());
    }
    managers.AddChild(std::move(object));
}

// After the game manager, whose completions it listens to.
void AddDailyPuzzles(SceneObject& managers, const SceneFileData& data)
{
    auto object = SceneObject::Create("DailyPuzzles");
    auto* daily = object->AddComponent<DailyPuzzles>();
    // Only groups with a recipe are offered to the daily puzzles; if no group has one, the
    // component is still added, without recipes.
    for (const GroupRecord& group : data.game.groups) {
        if (!group.recipe.empty())
            daily->SetRecipe(group.id, group.displayName, creator::CreatorRecipe::Parse(group.recipe).Value());
    }
    managers.AddChild(std::move(object));
}

}  // namespace

// Expects an empty scene, since the managers object is looked up by name after it is created.
void BuildGameScene(engine::Scene& scene, const SceneFileData& data)
{
    AddManagers(scene, data);
    SceneObject* managers = scene.Find("Managers");
    CanvasParts parts;
    // BuildCanvas fills parts as it runs, so nothing may read them before this line.
    scene.Add(BuildCanvas(data, parts));
    // The currency manager is created before the canvas and the reward button with it, so the two
    // can only be joined here. The button may be null.
    if (CurrencyManager* currencies = CurrencyManager::Instance())
        currencies->RewardAdButton = parts.rewardButton;
    // From here on each manager is attached fully configured, and the order matters: each may look
    // for those before it while it is created.
    AddPopupManager(*managers, parts);
    AddScreenManager(*managers, data, parts);
    AddGameManager(*managers, data, parts);
    AddDailyPuzzles(*managers, data);
}

}  // namespace scene
