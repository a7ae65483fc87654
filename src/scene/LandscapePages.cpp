#include "scene/LandscapePages.h"

#include <algorithm>
#include <string>
#include <vector>

#include "board/BoardLayout.h"
#include "engine/Canvas.h"
#include "engine/GridLayoutGroup.h"
#include "engine/LandscapeLayout.h"
#include "engine/SceneObject.h"

namespace scene::LandscapePages {

namespace {

using engine::LandscapeLayout;
using engine::SceneObject;
using engine::Vec2;
using Placement = LandscapeLayout::Placement;

// Half the landscape reference's height: the arrangements are drawn on 1920×1080 from the
// top, centred on the page, so a taller or wider canvas keeps them in its middle.
constexpr float HalfHeight = engine::Canvas::DefaultReferenceSize.x / 2.0f;
// The gap between two columns of a page.
constexpr float ColumnGap = 60.0f;

// `size` with its top edge `top` units below the reference's top and its centre `x` from
// the page's centre, scaled about that top-centre point.
Placement TopCentred(Vec2 size, float x, float top, float scale = 1.0f)
{
    Placement placement;
    placement.pivot = {0.5f, 1.0f};
    placement.sizeDelta = size;
    placement.anchoredPosition = {x, HalfHeight - top};
    placement.localScale = {scale, scale};
    return placement;
}

LandscapeLayout& LayoutOf(SceneObject& page)
{
    if (auto* layout = page.GetComponent<LandscapeLayout>())
        return *layout;
    return *page.AddComponent<LandscapeLayout>();
}

// Adds `name` under `page` when the page has it (a page built without a part skips it).
void Move(LandscapeLayout& layout, SceneObject& page, const char* name, const Placement& placement)
{
    if (SceneObject* object = page.Find(name))
        layout.Add(*object, placement);
}

// Two columns of these widths centred on the page with ColumnGap between them: the x of
// each one's centre.
struct Columns {
    float left = 0.0f;
    float right = 0.0f;
};
Columns CentredColumns(float leftWidth, float rightWidth)
{
    const float total = leftWidth + ColumnGap + rightWidth;
    return {-total / 2.0f + leftWidth / 2.0f, total / 2.0f - rightWidth / 2.0f};
}

// The main page's list, in the order the portrait page shows it.
std::vector<SceneObject*> MainListItems(SceneObject& page)
{
    std::vector<SceneObject*> items;
    for (std::size_t i = 0; i < page.ChildCount(); ++i) {
        SceneObject* child = page.Child(i);
        const std::string& name = child->Name();
        if (name.rfind("group_", 0) == 0 || name == "daily" || name == "enter_puzzle_button")
            items.push_back(child);
    }
    return items;
}

}  // namespace

// The main page's columns.
constexpr float MainLeftWidth = 700.0f;
constexpr float MainListWidth = 940.0f;

float MainTitleX()
{
    return CentredColumns(MainLeftWidth, MainListWidth).left;
}

void ArrangeMainPage(SceneObject& page)
{
    constexpr float LeftWidth = MainLeftWidth;
    constexpr float ListWidth = MainListWidth;
    constexpr float FooterWidth = 456.0f;
    constexpr float ListTop = 110.0f;
    constexpr float ListBottom = 1040.0f;
    constexpr float ItemGap = 14.0f;
    constexpr float LongestStep = 156.0f;
    LandscapeLayout& layout = LayoutOf(page);
    const Columns x = CentredColumns(LeftWidth, ListWidth);
    Move(layout, page, "title", TopCentred({LeftWidth, 150.0f}, x.left, 126.0f));
    Move(layout, page, "subtitle", TopCentred({LeftWidth, 60.0f}, x.left, 276.0f));
    Move(layout, page, "mark_slot", TopCentred({LeftWidth, 210.0f}, x.left, 386.0f));
    Move(layout, page, "continue", TopCentred({LeftWidth, 210.0f}, x.left, 386.0f));
    Move(layout, page, "stats_button", TopCentred({FooterWidth, 132.0f}, x.left, 666.0f));
    Move(layout, page, "settings_button", TopCentred({FooterWidth, 132.0f}, x.left, 822.0f));
    Move(layout, page, "new_game", TopCentred({ListWidth, 60.0f}, x.right, 40.0f));
    const std::vector<SceneObject*> items = MainListItems(page);
    if (items.empty())
        return;
    const float step =
        std::min(LongestStep, (ListBottom - ListTop + ItemGap) / static_cast<float>(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) {
        layout.Add(*items[i], TopCentred({ListWidth, step - ItemGap}, x.right,
                                         ListTop + static_cast<float>(i) * step));
    }
}

void ArrangeGamePage(SceneObject& page, board::BoardLayout& board)
{
    // The column under the back button: 40 units of margin round two 132-unit buttons.
    constexpr float HeaderWidth = 368.0f;
    constexpr float Margin = 40.0f;
    constexpr float ButtonSide = 132.0f;
    constexpr float TextWidth = HeaderWidth - 2.0f * 24.0f;
    LandscapeLayout& layout = LayoutOf(page);
    Move(layout, page, "difficulty", Placement::Fixed({0.0f, 1.0f}, {TextWidth, 56.0f}, {24.0f, -220.0f}));
    Move(layout, page, "time", Placement::Fixed({0.0f, 1.0f}, {TextWidth, 76.0f}, {24.0f, -276.0f}));
    Move(layout, page, "pause_button",
         Placement::Fixed({0.0f, 0.0f}, {ButtonSide, ButtonSide}, {Margin, Margin}));
    Move(layout, page, "settings_button",
         Placement::Fixed({0.0f, 0.0f}, {ButtonSide, ButtonSide}, {HeaderWidth - Margin - ButtonSide, Margin}));
    Move(layout, page, "board_area", Placement::Fill(HeaderWidth, 0.0f, 0.0f, 0.0f));
    Move(layout, page, "pause_panel", Placement::Fill(HeaderWidth, 0.0f, 0.0f, 0.0f));
    // Beside the grid only. The grid takes the whole height, and the rows may shrink to a
    // little over the reference phone's 1/3 pixel per unit, where a 132-unit control is 44
    // pixels (the margin keeps it there after rounding). Where the grid keeps 44-pixel
    // cells anyway (a desktop window), the rows keep 0.41, so that their 30-unit counts
    // are over 12 pixels.
    board.metrics.sideMargin = 20.0f;
    board.metrics.minRowPixelsPerUnit = 0.34f;
    board.metrics.rowPixelsPerUnit = 0.41f;
    board.metrics.minGridPixels = 9.0f * 44.0f;
}

void ArrangeStatsPage(SceneObject& page)
{
    constexpr float RowWidth = 940.0f;
    constexpr float RowGap = 40.0f;
    // Two rows side by side, a little smaller, so that they keep a margin on a 16:9 canvas.
    constexpr float Scale = 0.95f;
    SceneObject* list = page.Find("list");
    if (list == nullptr)
        return;
    // As many columns as the width holds: one in portrait (the list is one row wide), two
    // in the landscape list.
    if (auto* grid = list->GetComponent<engine::GridLayoutGroup>()) {
        grid->SetConstraint(engine::GridLayoutGroup::Constraint::Flexible, 0);
        grid->SetSpacing({RowGap, grid->Spacing().y});
    }
    const Vec2 size = list->Transform().SizeDelta();
    LayoutOf(page).Add(*list, TopCentred({2.0f * RowWidth + RowGap, size.y}, 0.0f, 190.0f, Scale));
}

void ArrangeDailyPage(SceneObject& page)
{
    constexpr float PanelWidth = 700.0f;
    constexpr float CalendarWidth = 960.0f;
    constexpr float ArrowSide = 132.0f;
    LandscapeLayout& layout = LayoutOf(page);
    const Columns x = CentredColumns(PanelWidth, CalendarWidth);
    Move(layout, page, "title", TopCentred({400.0f, 90.0f}, x.left, 55.0f));
    Move(layout, page, "previous_month",
         TopCentred({ArrowSide, ArrowSide}, x.left - PanelWidth / 2.0f + ArrowSide / 2.0f, 214.0f));
    Move(layout, page, "next_month",
         TopCentred({ArrowSide, ArrowSide}, x.left + PanelWidth / 2.0f - ArrowSide / 2.0f, 214.0f));
    Move(layout, page, "month", TopCentred({PanelWidth - 2.0f * ArrowSide, 80.0f}, x.left, 240.0f));
    Move(layout, page, "streak", TopCentred({PanelWidth, 70.0f}, x.left, 420.0f));
    Move(layout, page, "play_today", TopCentred({PanelWidth, 132.0f}, x.left, 520.0f));
    Move(layout, page, "weekdays", TopCentred({CalendarWidth, 50.0f}, x.right, 60.0f));
    if (SceneObject* calendar = page.Find("calendar"))
        layout.Add(*calendar, TopCentred(calendar->Transform().SizeDelta(), x.right, 120.0f));
}

void ArrangeEntryPage(SceneObject& page)
{
    constexpr float PanelWidth = 740.0f;
    constexpr float KeyHeight = 132.0f;
    constexpr float KeyGap = 16.0f;
    constexpr int KeysPerRow = 5;
    constexpr float PadTop = 200.0f;
    constexpr float ToolsTop = 500.0f;
    // The board as tall as the height allows, 10 units from each edge.
    constexpr float BoardScale = 1.11f;
    LandscapeLayout& layout = LayoutOf(page);
    SceneObject* board = page.Find("board");
    const float boardWidth = board != nullptr ? board->Transform().SizeDelta().x * BoardScale : 0.0f;
    const Columns x = CentredColumns(PanelWidth, boardWidth);
    Move(layout, page, "title", TopCentred({440.0f, 90.0f}, x.left, 40.0f));
    if (board != nullptr) {
        layout.Add(*board, Placement::Fixed({0.5f, 0.5f}, board->Transform().SizeDelta(), {x.right, 0.0f},
                                            BoardScale));
    }
    if (SceneObject* pad = page.Find("number_pad")) {
        layout.Add(*pad, TopCentred({PanelWidth, 2.0f * KeyHeight + KeyGap}, x.left, PadTop));
        // The keys keep their rows of five, narrower.
        const float width = (PanelWidth - static_cast<float>(KeysPerRow - 1) * KeyGap) / KeysPerRow;
        for (std::size_t i = 0; i < pad->ChildCount(); ++i) {
            const auto column = static_cast<float>(i % KeysPerRow);
            const auto row = static_cast<float>(i / KeysPerRow);
            layout.Add(*pad->Child(i), Placement::Fixed({0.0f, 1.0f}, {width, KeyHeight},
                                                        {column * (width + KeyGap), -row * (KeyHeight + KeyGap)}));
        }
    }
    const float toolWidth = (PanelWidth - 2.0f * KeyGap) / 3.0f;
    const char* tools[] = {"paste_button", "size_button", "clear_button"};
    for (int i = 0; i < 3; ++i) {
        const float toolX = x.left + static_cast<float>(i - 1) * (toolWidth + KeyGap);
        Move(layout, page, tools[i], TopCentred({toolWidth, KeyHeight}, toolX, ToolsTop));
    }
    Move(layout, page, "status", TopCentred({PanelWidth, 116.0f}, x.left, ToolsTop + KeyHeight + 18.0f));
    Move(layout, page, "action_button", TopCentred({PanelWidth, KeyHeight}, x.left, 908.0f));
}

}  // namespace scene::LandscapePages
