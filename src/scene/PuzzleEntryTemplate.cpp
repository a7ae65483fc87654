/*
 * Builds the page on which a player types or pastes a puzzle, and the home page button that leads
 * there. The page is a set of absolutely placed blocks, and a growth layout pushes the middle ones
 * down when the canvas is tall. Cells, digit keys, status line and changing captions are handed to
 * PuzzleEntryScreen through its fields, and taps come back as calls to its methods. The order of
 * building matters, because the growth layout finds the blocks by name and they have to exist by
 * then.
 */
#include "scene/PuzzleEntryTemplate.h"

#include "board/BoardLayout.h"
#include "engine/Accessible.h"
#include "engine/Canvas.h"
#include "engine/Ref.h"
#include "engine/TallGrowthLayout.h"
#include "scene/UiKit.h"
#include "ui/PuzzleEntryScreen.h"
#include "ui/ScreenManager.h"

namespace scene {

namespace PuzzleEntryTemplate {

namespace {

using engine::Alignment;
using engine::SceneObject;
using ui::PuzzleEntryScreen;
using UiKit::Bottom;
using UiKit::Top;

constexpr float ContentWidth = 940.0f;
constexpr float BoardSide = 900.0f;
constexpr int MaxSide = 9;
// Keys, tools and the action button are 132 units tall at least: 44 CSS px on a 360 px phone.
constexpr float KeyHeight = 132.0f;
// The blocks stack downwards. The board covers 200–1124 and the pad starts 24 below it, at 1148.
// Two key rows and their gap end at 1428, so the tools start at 1452, and the status follows at
// 1600–1716. On a page 1920 high the action button begins at 1740, which leaves 24 units spare.
constexpr float KeyGap = 16.0f;
constexpr int KeysPerRow = 5;
constexpr float PadTop = 1148.0f;
constexpr float ToolsTop = PadTop + 2.0f * KeyHeight + KeyGap + 24.0f;

// Runs an action on the page while it is alive.
template <typename Action>
void OnClickOf(SceneObject& button, PuzzleEntryScreen& screen, Action action)
{
    engine::Ref<PuzzleEntryScreen> target = &screen;
    UiKit::OnClick(button, [target, action] {
        if (PuzzleEntryScreen* live = target.Get())
            action(*live);
    });
}

// Makes all 81 cells in row order, so entry k of screen.cells is row k / 9, column k % 9: entry 40
// is row 4, column 4. The order must hold, since an entry carries no row or column of its own.
void AddCells(SceneObject& board, PuzzleEntryScreen& screen)
{
    board.AddComponent<engine::Accessible>(engine::AccessibleRole::Grid, "Puzzle to enter");
    for (int k = 0; k < MaxSide * MaxSide; ++k) {
        const int row = k / MaxSide;
        const int col = k % MaxSide;
        // The same corner and a nominal 100-unit size for each cell; the real grid positions are
        // not set in this loop.
        SceneObject* cell = UiKit::Place(board, "cell_" + std::to_string(row) + "_" + std::to_string(col),
                                         {0.0f, 1.0f}, {100.0f, 100.0f});
        UiKit::MakeButton(*cell, "cell_default", 6.0f);
        cell->AddComponent<engine::Accessible>(engine::AccessibleRole::GridCell);
        SceneObject* mark = UiKit::Fill(*cell, "selected");
        // The mark covers the whole cell, so it must let taps through to the button beneath.
        UiKit::Paint(*mark, "cell_selected_primary", 6.0f)->SetRaycastTarget(false);
        engine::Text* digit = UiKit::Label(*cell, "digit", "", 60.0f, "text_primary", true);
        OnClickOf(*cell, screen, [row, col](PuzzleEntryScreen& live) { live.SelectCell(row, col); });
        screen.cells.push_back({cell, mark, digit});
    }
}

void AddNumberPad(SceneObject& page, PuzzleEntryScreen& screen)
{
    // Ten keys in two rows of five: 1–5, then 6–9 and erase.
    SceneObject* pad = UiKit::Place(page, "number_pad", Top, {ContentWidth, 2.0f * KeyHeight + KeyGap},
                                    {0.0f, -PadTop});
    // (940 - 4 × 16) / 5 = 175.2 units a key, so five keys and four gaps fill the content width
    // exactly.
    constexpr float width = (ContentWidth - static_cast<float>(KeysPerRow - 1) * KeyGap) / KeysPerRow;
    for (int digit = 1; digit <= 10; ++digit) {
        const bool erase = digit == 10;
        const int column = (digit - 1) % KeysPerRow;
        const int row = (digit - 1) / KeysPerRow;
        // Digit 7 has index 6, which gives column 1 and row 1: x = 191.2 and y = -148 from the
        // pad's top-left corner. Erase has index 9 and lands in the last column of the second row.
        SceneObject* button = UiKit::Place(
            *pad, erase ? "erase" : "number_" + std::to_string(digit), {0.0f, 1.0f}, {width, KeyHeight},
            {static_cast<float>(column) * (width + KeyGap), -static_cast<float>(row) * (KeyHeight + KeyGap)});
        UiKit::MakeButton(*button, "surface", 24.0f);
        UiKit::Label(*button, "label", erase ? "\u232B" : std::to_string(digit), 56.0f, "accent", true);
        if (erase)
            UiKit::NameIcon(*button, "Erase");
        // Erase is sent as digit 0. It is also left out of digitButtons, so that entry d - 1 there
        // is the key for digit d.
        const int entered = erase ? 0 : digit;
        OnClickOf(*button, screen, [entered](PuzzleEntryScreen& live) { live.EnterDigit(entered); });
        if (!erase)
            screen.digitButtons.push_back(button);
    }
}

void AddTools(SceneObject& page, PuzzleEntryScreen& screen)
{
    // Three buttons of 300 units, centred 320 apart, leave gaps of 20 and span the same 940 units
    // as the pad.
    const struct {
        const char* name;
        const char* caption;
        float x;
        void (PuzzleEntryScreen::*action)();
    } tools[] = {{"paste_button", "Paste", -320.0f, &PuzzleEntryScreen::Paste},
                 {"size_button", "6\u00d76", 0.0f, &PuzzleEntryScreen::ToggleSize},
                 {"clear_button", "Clear", 320.0f, &PuzzleEntryScreen::Clear}};
    for (const auto& tool : tools) {
        SceneObject* button = UiKit::TextButton(page, tool.name, tool.caption, "surface_alt", "text_primary", Top,
                                                {300.0f, KeyHeight}, {tool.x, -ToolsTop});
        // Copied out of the table because the listener outlives this function and the table does
        // not.
        const auto action = tool.action;
        OnClickOf(*button, screen, [action](PuzzleEntryScreen& live) { (live.*action)(); });
        // The size button is recognised by its action, and its text is kept because this caption
        // can change.
        if (tool.action == &PuzzleEntryScreen::ToggleSize)
            screen.sizeCaption = button->GetComponentInChildren<engine::Text>();
    }
}

// The board takes a tall page's spare height; the pad, the tools and the status move down
// with it. The action button keeps its place at the bottom.
void GrowOnTallPages(SceneObject& board, SceneObject& page)
{
    // Call this after the pad, the tools and the status are built: a name that is not found is
    // skipped silently, and that block would stay put while the board grows over it. A renamed
    // block needs its new name in the list too.
    auto* growth = board.AddComponent<engine::TallGrowthLayout>();
    growth->referenceHeight = engine::Canvas::DefaultReferenceSize.y;
    // The game's grid on a tall phone keeps the same margins.
    growth->sideMargin = board::BoardLayout::TallSideMargin;
    for (const char* name : {"number_pad", "paste_button", "size_button", "clear_button", "status"}) {
        if (SceneObject* below = page.Find(name))
            growth->Below(*below);
    }
}

}  // namespace

PuzzleEntryScreen* BuildPuzzleEntryScreen(SceneObject& screens, const std::string& newGamePopupId)
{
    SceneObject* object = UiKit::Fill(screens, std::string(PuzzleEntryScreen::ScreenId));
    object->AddComponent<engine::Accessible>(engine::AccessibleRole::Region, "Enter a puzzle");
    auto* screen = object->AddComponent<PuzzleEntryScreen>();
    screen->SetId(std::string(PuzzleEntryScreen::ScreenId));
    screen->newGamePopupId = newGamePopupId;
    screen->boardSide = BoardSide;
    SceneObject& page = *object;
    UiKit::Write(*UiKit::Place(page, "title", Top, {600.0f, 90.0f}, {0.0f, -55.0f}), "Enter a puzzle", 60.0f,
                 "text_primary", true);
    // The frame is 24 units wider than the cell area; insets of 12 on each side bring the inside
    // back to 900, the same as screen->boardSide.
    SceneObject* board = UiKit::Place(page, "board", Top, {BoardSide + 24.0f, BoardSide + 24.0f}, {0.0f, -200.0f});
    UiKit::Paint(*board, "grid_line", 20.0f)->SetRaycastTarget(false);
    AddCells(*UiKit::Fill(*board, "cells", 12.0f, 12.0f, 12.0f, 12.0f), *screen);
    AddNumberPad(page, *screen);
    AddTools(page, *screen);
    screen->statusText = UiKit::Write(*UiKit::Place(page, "status", Top, {ContentWidth, 116.0f}, {0.0f, -(ToolsTop + KeyHeight + 16.0f)}),
                                      PuzzleEntryScreen::Prompt, 40.0f, "text_secondary");
    screen->statusText->SetWrap(true);
    GrowOnTallPages(*board, page);
    SceneObject* action = UiKit::TextButton(page, "action_button", "Check", "accent", "on_accent", Bottom,
                                            {ContentWidth, KeyHeight}, {0.0f, 48.0f});
    screen->actionCaption = action->GetComponentInChildren<engine::Text>();
    OnClickOf(*action, *screen, [](PuzzleEntryScreen& live) { live.CheckOrPlay(); });
    return screen;
}

// `y` goes straight in as the offset from the page's top, where down is negative: a button 600
// units below the top gets -600.
SceneObject* AddEntryButton(SceneObject& mainPage, float y, float height)
{
    SceneObject* button = UiKit::Place(mainPage, "enter_puzzle_button", Top, {ContentWidth, height}, {0.0f, y});
    UiKit::MakeButton(*button, "surface", 36.0f);
    // SetFill takes left, bottom, right and top insets. On a 940-unit button the label runs from
    // 56 to 640 and the detail from 400 to 820. The two areas overlap, so what keeps the words
    // apart is their opposite alignment and short texts.
    UiKit::Label(*button, "label", "Enter a puzzle", 50.0f, "text_primary", true, Alignment::MiddleLeft)
        ->Owner()
        .Transform()
        .SetFill(56.0f, 0.0f, 300.0f, 0.0f);
    UiKit::Label(*button, "detail", "type or paste", 38.0f, "text_secondary", false, Alignment::MiddleRight)
        ->Owner()
        .Transform()
        .SetFill(400.0f, 0.0f, 120.0f, 0.0f);
    UiKit::Label(*button, "chevron", "\u203A", 64.0f, "accent", true, Alignment::MiddleRight)
        ->Owner()
        .Transform()
        .SetFill(800.0f, 8.0f, 50.0f, 0.0f);
    UiKit::OnClick(*button, [] {
        if (ui::ScreenManager* screens = ui::ScreenManager::Instance())
            screens->Show(std::string(PuzzleEntryScreen::ScreenId));
    });
    return button;
}

}  // namespace PuzzleEntryTemplate

}  // namespace scene
