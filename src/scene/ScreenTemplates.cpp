/*
 * Builds the main, game and statistics pages and the top bar above them, and returns views with
 * the parts that later code needs. A page is a transparent object with its screen component, and
 * the builders put pointers to texts, panels and buttons into that component's fields. Tap
 * handlers either look up the screen, popup or game manager at the moment of the tap, or go
 * through a checked reference to the page, so the pages can be built before those managers exist.
 * Vertical positions are fixed sums in portrait units, so moving one block means checking its
 * neighbours.
 */
#include "scene/ScreenTemplates.h"

#include <algorithm>
#include <memory>

#include "board/BoardLayout.h"
#include "board/PuzzleBoard.h"
#include "board/StepExplainer.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Ref.h"
#include "game/GameManager.h"
#include "monetization/CurrencyText.h"
#include "scene/DailyTemplates.h"
#include "scene/PuzzleEntryTemplate.h"
#include "scene/UiKit.h"
#include "ui/GameScreen.h"
#include "ui/MainScreen.h"
#include "ui/PopupManager.h"
#include "ui/PanelColumns.h"
#include "ui/ScreenBackButton.h"
#include "ui/ScreenManager.h"
#include "ui/StatsListItem.h"
#include "ui/StatsScreen.h"
#include "ui/TopBar.h"
#include "engine/Accessible.h"

namespace scene {

using namespace game;
using namespace monetization;
using namespace ui;

namespace ScreenTemplates {

namespace {

using engine::Alignment;
using engine::SceneObject;
using engine::Vec2;

using UiKit::Bottom;
using UiKit::Top;
constexpr float ContentWidth = 940.0f;
// The difficulty buttons: a full step, the gap inside it, and the room for the whole list,
// which holds seven rows of 132 units (44 CSS px on a 360 px phone) above the footer.
constexpr float GroupStep = 156.0f;
// The list covers 600–1608 from the top. The footer buttons stand 150 above the bottom and are 132
// high, so on a 1920-unit page they begin at 1638, 30 units below the list.
constexpr float GroupGap = 14.0f;
constexpr float GroupListTop = 600.0f;
constexpr float GroupListHeight = 1008.0f;
// The continue card, and the game's mark in its place when there is nothing to continue.
constexpr float ContinueTop = 316.0f;
// The card ends at 316 + 210 = 526, just above the "NEW GAME" caption at 536–596.
constexpr float ContinueHeight = 210.0f;
// The board area's insets in the game page: the header above it, a margin below.
constexpr float BoardAreaTop = 240.0f;
// The board area and the pause panel both use these insets, which is what makes the panel cover
// the board exactly and leave the header in reach.
constexpr float BoardAreaBottom = 40.0f;

// A page filling its parent; transparent, so the canvas background shows through.
template <typename S>
S* AddPage(SceneObject& screens, const std::string& id, const std::string& accessibleName)
{
    SceneObject* object = UiKit::Fill(screens, id);
    object->AddComponent<engine::Accessible>(engine::AccessibleRole::Region, accessibleName);
    S* screen = object->AddComponent<S>();
    screen->SetId(id);
    return screen;
}

// The manager is looked up at the tap, not when the page is built; with no manager the tap does
// nothing.
void ShowScreen(const std::string& id)
{
    if (ScreenManager* screens = ScreenManager::Instance())
        screens->Show(id);
}

void ShowPopup(const std::string& id)
{
    if (PopupManager* popups = PopupManager::Instance())
        popups->Show(id);
}

// A small 3×3 grid of tiles, the game's mark, shown where the continue card sits when there
// is nothing to continue.
void AddMark(SceneObject& parent)
{
    SceneObject* mark = UiKit::Place(parent, "mark", {0.5f, 0.5f}, {202.0f, 202.0f});
    const char* digits[9] = {"5", "", "3", "", "7", "", "1", "", "9"};
    for (int i = 0; i < 9; ++i) {
        // Tiles are 62 wide at a pitch of 70, so three of them span 2 × 70 + 62 = 202, the size of
        // the mark. Up is positive, hence 1 - i / 3: tile 0 sits at (-70, 70), the top left, and
        // tile 5 at (70, 0).
        const float x = static_cast<float>(i % 3 - 1) * 70.0f;
        const float y = static_cast<float>(1 - i / 3) * 70.0f;
        SceneObject* tile = UiKit::Place(*mark, "tile" + std::to_string(i), {0.5f, 0.5f}, {62.0f, 62.0f}, {x, y});
        UiKit::Paint(*tile, i == 4 ? "accent" : "surface", 16.0f)->SetRaycastTarget(false);
        UiKit::Label(*tile, "digit", digits[i], 38.0f, i == 4 ? "on_accent" : "text_secondary", true);
    }
}

SceneObject* AddContinueCard(SceneObject& page, MainScreen& screen)
{
    SceneObject* card = UiKit::Place(page, "continue", Top, {ContentWidth, ContinueHeight}, {0.0f, -ContinueTop});
    // Its own ids: the light theme paints it in the accent, the dark one in a quiet blue,
    // since a bright slab glares on a dark screen.
    UiKit::MakeButton(*card, "continue_card", 44.0f);
    // The right inset of 220 keeps room for the round play sign. That sign is decoration, since
    // the listener is on the whole card.
    SceneObject* text = UiKit::Fill(*card, "text", 56.0f, 14.0f, 220.0f, 14.0f);
    UiKit::Write(*UiKit::Place(*text, "title", {0.0f, 1.0f}, {640.0f, 76.0f}, {0.0f, 0.0f}), "Continue", 58.0f,
                 "continue_text", true, Alignment::MiddleLeft);
    screen.continueDifficultyText =
        UiKit::Write(*UiKit::Place(*text, "difficulty", {0.0f, 1.0f}, {640.0f, 52.0f}, {0.0f, -86.0f}), "", 38.0f,
                     "continue_text", false, Alignment::MiddleLeft);
    screen.continueTimeText = UiKit::Write(*UiKit::Place(*text, "time", {0.0f, 1.0f}, {640.0f, 52.0f}, {0.0f, -136.0f}),
                                           "", 38.0f, "continue_text", false, Alignment::MiddleLeft);
    SceneObject* play = UiKit::Place(*card, "play", {1.0f, 0.5f}, {136.0f, 136.0f}, {-110.0f, 0.0f});
    UiKit::Paint(*play, "continue_button", 68.0f)->SetRaycastTarget(false);
    UiKit::Label(*play, "icon", "\u25B6", 56.0f, "continue_icon");
    UiKit::OnClick(*card, [] {
        if (GameManager* game = GameManager::Instance())
            game->ContinueActiveGame();
    });
    screen.continueButton = card;
    return card;
}

// `index` is the group's position in the list given to BuildMainScreen, and it is what
// RequestNewGame receives. Reordering the buttons without reordering the groups would start the
// wrong one.
SceneObject* AddGroupButton(MainScreen& screen, const GroupEntry& group, int index, float y, float height)
{
    SceneObject* button = UiKit::Place(screen.Owner(), "group_" + group.id, Top, {ContentWidth, height}, {0.0f, y});
    UiKit::MakeButton(*button, "surface", 36.0f);
    UiKit::Label(*button, "label", group.displayName, 50.0f, "text_primary", true, Alignment::MiddleLeft)
        ->Owner()
        .Transform()
        .SetFill(56.0f, 0.0f, 300.0f, 0.0f);
    UiKit::Label(*button, "detail", group.detail, 38.0f, "text_secondary", false, Alignment::MiddleRight)
        ->Owner()
        .Transform()
        .SetFill(500.0f, 0.0f, 120.0f, 0.0f);
    UiKit::Label(*button, "chevron", "\u203A", 64.0f, "accent", true, Alignment::MiddleRight)
        ->Owner()
        .Transform()
        .SetFill(800.0f, 8.0f, 50.0f, 0.0f);
    engine::Ref<MainScreen> target = &screen;
    UiKit::OnClick(*button, [target, index] {
        if (MainScreen* live = target.Get())
            live->RequestNewGame(index);
    });
    return button;
}

// `x` is the offset from the page's centre. Two buttons of 456 at -242 and 242 cover -470 to -14
// and 14 to 470, which is the content width with a gap of 28.
SceneObject* AddFooterButton(SceneObject& page, const char* name, const std::string& symbol, const std::string& caption,
                             float x)
{
    SceneObject* button = UiKit::Place(page, name, Bottom, {456.0f, 132.0f}, {x, 150.0f});
    UiKit::MakeButton(*button, "surface_alt", 66.0f);
    UiKit::Label(*button, "icon", symbol, 50.0f, "accent", true)
        ->Owner()
        .Transform()
        .SetFixed({0.0f, 0.5f}, {70, 70}, {64.0f, 0.0f});
    UiKit::Label(*button, "label", caption, 44.0f, "text_primary", true, Alignment::MiddleLeft)
        ->Owner()
        .Transform()
        .SetFill(150.0f, 0.0f, 24.0f, 0.0f);
    return button;
}

// The pause button left of the settings button (two bars), and the panel it shows over the
// whole board area; a tap anywhere on the panel resumes.
void AddPauseControls(SceneObject& page, GameScreen& screen)
{
    SceneObject* button = UiKit::IconButton(page, "pause_button", "", {1.0f, 1.0f}, {-196.0f, -40.0f});
    UiKit::NameIcon(*button, "Pause");
    // The sign is drawn from two bars instead of a character, which is why the button gets an
    // empty symbol. Bars 14 wide, centred at -13 and 13, leave 12 units between them.
    for (const float x : {-13.0f, 13.0f}) {
        SceneObject* bar =
            UiKit::Place(*button, x < 0 ? "bar_left" : "bar_right", {0.5f, 0.5f}, {14.0f, 46.0f}, {x, 0.0f});
        UiKit::Paint(*bar, "text_primary", 4.0f)->SetRaycastTarget(false);
    }
    engine::Ref<GameScreen> target = &screen;
    UiKit::OnClick(*button, [target] {
        if (GameScreen* live = target.Get())
            live->TogglePause();
    });

    SceneObject* panel = UiKit::Fill(page, "pause_panel", 0.0f, BoardAreaBottom, 0.0f, BoardAreaTop);
    UiKit::Paint(*panel, "background");
    // The panel is a button over its whole area, and the pictures on it are not raycast targets,
    // so a tap on the card or the play sign also reaches the panel and resumes.
    panel->AddComponent<engine::Button>();
    SceneObject* card = UiKit::Place(*panel, "card", UiKit::Top, {ContentWidth, 640.0f}, {0.0f, -260.0f});
    UiKit::Paint(*card, "surface", UiKit::CardRadius)->SetRaycastTarget(false);
    // In landscape the card sits in the middle of the shorter board area.
    card->AddComponent<PanelColumns>();
    UiKit::Write(*UiKit::Place(*card, "title", UiKit::Top, {ContentWidth, 120.0f}, {0.0f, -90.0f}), "Paused", 96.0f,
                 "text_primary", true);
    SceneObject* play = UiKit::Place(*card, "play", UiKit::Centre, {180.0f, 180.0f}, {0.0f, -30.0f});
    UiKit::Paint(*play, "accent", 90.0f)->SetRaycastTarget(false);
    UiKit::Label(*play, "icon", "\u25B6", 76.0f, "on_accent");
    UiKit::Write(*UiKit::Place(*card, "caption", UiKit::Bottom, {ContentWidth, 60.0f}, {0.0f, 70.0f}), "Tap to resume",
                 42.0f, "text_secondary");
    UiKit::OnClick(*panel, [target] {
        if (GameScreen* live = target.Get())
            live->Resume();
    });
    // Hidden until the game is paused. The screen keeps the pointer because it has to switch the
    // panel on and off.
    panel->SetActive(false);
    screen.pausePanel = panel;
}

// One statistics row: the group's name on the left, three figures with captions.
std::unique_ptr<SceneObject> BuildStatsRow()
{
    auto root = SceneObject::Create("stats_row");
    UiKit::Paint(*root, "surface", 36.0f)->SetRaycastTarget(false);
    auto* item = root->AddComponent<StatsListItem>();
    item->groupNameText = UiKit::Label(*root, "name", "", 48.0f, "text_primary", true, Alignment::MiddleLeft);
    item->groupNameText->Owner().Transform().SetFill(48.0f, 0.0f, 560.0f, 0.0f);
    const char* captions[3] = {"completed", "best", "average"};
    // Pointers to the item's fields, in the same order as the captions, so the loop can fill them.
    // A new figure needs an entry in both arrays and a higher loop count.
    engine::Ref<engine::Text>* values[3] = {&item->puzzleCompletedText, &item->bestTimeText, &item->averageTimeText};
    for (int i = 0; i < 3; ++i) {
        // The columns start at 390, 570 and 750 and end at 930, inside a 940-unit row. The name
        // stops at 940 - 560 = 380, just before the first. Each caption also serves as its
        // column's object name.
        SceneObject* column = UiKit::Place(*root, captions[i], {0.0f, 0.5f}, {180.0f, 130.0f},
                                           {390.0f + 180.0f * static_cast<float>(i), 0});
        *values[i] = UiKit::Write(*UiKit::Place(*column, "value", Top, {180.0f, 70.0f}, {0.0f, -8.0f}), "", 46.0f,
                                  "text_primary", true);
        UiKit::Write(*UiKit::Place(*column, "caption", Bottom, {180.0f, 44.0f}, {0.0f, 14.0f}), captions[i], 30.0f,
                     "text_secondary");
    }
    return root;
}

}  // namespace

// Works down the page from the title to the footer, with `y` as a running offset for the list. The
// returned groupButtons are in the order of `groups`, so the same index fits both.
MainView BuildMainScreen(SceneObject& screens, const std::vector<GroupEntry>& groups, const std::string& statsScreenId,
                         const std::string& settingsPopupId, const std::string& newGamePopupId)
{
    MainView view;
    view.screen = AddPage<MainScreen>(screens, "main", "Sudoku");
    view.screen->newGamePopupId = newGamePopupId;
    SceneObject& page = view.screen->Owner();
    UiKit::Write(*UiKit::Place(page, "title", Top, {ContentWidth, 150.0f}, {0.0f, -90.0f}), "Sudoku", 124.0f,
                 "text_primary", true);
    UiKit::Write(*UiKit::Place(page, "subtitle", Top, {ContentWidth, 60.0f}, {0.0f, -236.0f}), "A calm game of numbers",
                 42.0f, "text_secondary");
    // The slot has the same rectangle as the continue card below, because one stands in for the
    // other. It is hidden from assistive technology, which would otherwise read out the loose
    // digits of a decoration.
    SceneObject* markSlot = UiKit::Place(page, "mark_slot", Top, {ContentWidth, ContinueHeight}, {0.0f, -ContinueTop});
    markSlot->AddComponent<engine::Accessible>(engine::AccessibleRole::Hidden);
    AddMark(*markSlot);
    view.continueButton = AddContinueCard(page, *view.screen);

    UiKit::Write(*UiKit::Place(page, "new_game", Top, {ContentWidth, 60.0f}, {0.0f, -536.0f}), "NEW GAME", 36.0f,
                 "text_secondary", true, Alignment::MiddleLeft);
    // The buttons, the daily card and "Enter a puzzle" after them share the room between the
    // caption and the footer; up to four groups keep their full height.
    const float step = std::min(GroupStep, (GroupListHeight + GroupGap) / static_cast<float>(groups.size() + 2));
    float y = -GroupListTop;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        view.groupButtons.push_back(AddGroupButton(*view.screen, groups[i], static_cast<int>(i), y, step - GroupGap));
        y -= step;
    }
    // The daily card takes the running `y` left by the loop, and the entry button one step more,
    // so both follow the last group however many there are.
    view.dailyCard = DailyTemplates::AddDailyCard(*view.screen, ContentWidth, y, step - GroupGap);
    y -= step;
    PuzzleEntryTemplate::AddEntryButton(page, y, step - GroupGap);

    view.statsButton = AddFooterButton(page, "stats_button", "\u2261", "Statistics", -242.0f);
    view.settingsButton = AddFooterButton(page, "settings_button", "\u2699", "Settings", 242.0f);
    UiKit::OnClick(*view.statsButton, [statsScreenId] { ShowScreen(statsScreenId); });
    UiKit::OnClick(*view.settingsButton, [settingsPopupId] { ShowPopup(settingsPopupId); });
    return view;
}

// The board view is built before the pause controls and before the last assignments, which copy
// the explainer and the number lock out of it into the screen. Moving those lines up would read
// members that are not filled yet.
GameView BuildGameScreen(SceneObject& screens, const std::string& gameSettingsPopupId)
{
    GameView view;
    view.screen = AddPage<GameScreen>(screens, "game", "Game");
    SceneObject& page = view.screen->Owner();
    view.screen->difficultyText = UiKit::Write(*UiKit::Place(page, "difficulty", Top, {600.0f, 56.0f}, {0.0f, -48.0f}),
                                               "", 38.0f, "text_secondary", true);
    view.screen->timeText = UiKit::Write(*UiKit::Place(page, "time", Top, {600.0f, 76.0f}, {0.0f, -104.0f}), "00:00",
                                         62.0f, "text_primary", true);
    view.settingsButton = UiKit::IconButton(page, "settings_button", "\u2699", {1.0f, 1.0f}, {-40.0f, -40.0f});
    UiKit::NameIcon(*view.settingsButton, "Game settings");
    UiKit::OnClick(*view.settingsButton, [gameSettingsPopupId] { ShowPopup(gameSettingsPopupId); });

    SceneObject* area = UiKit::Fill(page, "board_area", 0.0f, BoardAreaBottom, 0.0f, BoardAreaTop);
    view.screen->boardGroup = area->AddComponent<engine::CanvasGroup>();
    view.board = BoardTemplates::BuildBoardView(*area);
    // The height the board area has on the reference canvas: 1920 - 240 - 40 = 1640. It follows
    // the insets, so changing them needs no second edit here.
    view.board.layout->metrics.referenceAreaHeight = engine::Canvas::DefaultReferenceSize.y - BoardAreaTop - BoardAreaBottom;
    // A board view may come without a hint counter; the currency text is added just where there is
    // one.
    if (view.board.hintCountText != nullptr) {
        view.board.hintCountText->Owner().AddComponent<CurrencyText>()->currencyId = "hints";
    }
    AddPauseControls(page, *view.screen);
    view.screen->stepExplainer = view.board.explainer;
    view.screen->numberLock = view.board.board->numberLock;
    return view;
}

StatsScreen* BuildStatsScreen(SceneObject& screens, const std::string& id)
{
    auto* screen = AddPage<StatsScreen>(screens, id, "Statistics");
    SceneObject& page = screen->Owner();
    UiKit::Write(*UiKit::Place(page, "title", Top, {600.0f, 90.0f}, {0.0f, -55.0f}), "Statistics", 60.0f,
                 "text_primary", true);
    SceneObject* list = UiKit::Place(page, "list", Top, {ContentWidth, 1500.0f}, {0.0f, -230.0f});
    auto* grid = list->AddComponent<engine::GridLayoutGroup>();
    // A row and its gap take 194 units. Seven rows need 7 × 170 + 6 × 24 = 1334 of the list's
    // 1500, and an eighth would need 1528.
    grid->SetCellSize({ContentWidth, 170.0f});
    grid->SetSpacing({0.0f, 24.0f});
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, 1);
    screen->statsListContainer = list;
    // The screen is given the function that builds a row instead of a finished row, so it can make
    // as many as it has groups to show.
    screen->statsListItemTemplate = engine::Template("stats_row", BuildStatsRow);
    return screen;
}

// The fade time is passed on to the back button, and the bar gets the CanvasGroup of that same
// button, so both work on one object.
TopBarView BuildTopBar(SceneObject& canvas, float backButtonFade)
{
    TopBarView view;
    SceneObject* bar = UiKit::Place(canvas, "top_bar", Top, {1080.0f, 196.0f});
    // As wide as the canvas: on a wide window the back button keeps to the window's corner.
    bar->Transform().SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    // With anchors at both sides the width is counted on top of the parent's. The 1080 set above
    // has to be reset to 0, or the bar would be 1080 units wider than the canvas.
    bar->Transform().SetSizeDelta({0.0f, 196.0f});
    view.bar = bar->AddComponent<TopBar>();
    SceneObject* back = UiKit::IconButton(*bar, "back_button", "\u2190", {0.0f, 1.0f}, {40.0f, -40.0f});
    UiKit::NameIcon(*back, "Back");
    view.backButton = back->AddComponent<ScreenBackButton>();
    view.backButton->fadeDuration = backButtonFade;
    view.bar->SetBackButton(&view.backButton->CG());
    return view;
}

}  // namespace ScreenTemplates

}  // namespace scene
