/*
 * Builds two pieces of scene tree through UiKit: a card on the main screen, and the calendar page
 * that the card's tap asks the ScreenManager to show. The page builder creates the DailyScreen
 * component first, then fills its pointers to texts, buttons and day cells as it lays the page out
 * from the top down. Captions that depend on the date or on progress start empty, since nothing
 * here computes them. Taps go back to the component through engine::Ref handles, which are checked
 * at tap time, so a listener does nothing once its screen is gone.
 */
#include "scene/DailyTemplates.h"

#include <array>

#include "engine/Accessible.h"
#include "engine/Ref.h"
#include "scene/UiKit.h"
#include "ui/DailyScreen.h"
#include "ui/DisabledButtonFade.h"
#include "ui/MainScreen.h"
#include "ui/ScreenManager.h"
#include "engine/Accessible.h"

namespace scene::DailyTemplates {

using engine::Alignment;
using engine::SceneObject;
using UiKit::Top;
using ui::DailyScreen;

namespace {

// Width of the streak line and the play button only. The calendar takes its width from its cells:
// 7 * 132 + 6 * 6 = 960 units.
constexpr float ContentWidth = 940.0f;
// A day is 132 units wide, 44 CSS px on a 360 px phone; the week is a little wider than the
// page's content.
constexpr float CellWidth = 132.0f;
constexpr float CellHeight = 140.0f;
constexpr float CellGap = 6.0f;
// The calendar's top edge, measured down from the page's top. The streak line and the play button
// are placed from it, so they move along when it changes; the month row and the weekday header
// have offsets of their own and don't.
constexpr float CalendarTop = -420.0f;

void AddWeekdayHeader(SceneObject& page)
{
    // Same width and column step as the calendar, so each name stands over its column. The header
    // ends at -350 - 50 = -400, 20 units above the first week.
    SceneObject* header = UiKit::Place(page, "weekdays", Top, {7.0f * CellWidth + 6.0f * CellGap, 50.0f}, {0.0f, -350.0f});
    constexpr std::array<const char*, 7> names{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    for (int i = 0; i < 7; ++i) {
        const float x = static_cast<float>(i) * (CellWidth + CellGap);
        UiKit::Write(*UiKit::Place(*header, names[static_cast<std::size_t>(i)], {0.0f, 0.5f}, {CellWidth, 50.0f},
                                   {x, 0.0f}),
                     names[static_cast<std::size_t>(i)], 36.0f, "text_secondary", true);
    }
}

// Makes the cell at `index`, counted row by row, and returns the handles the screen needs to fill
// it in. The index, not a date, is what a tap reports, so the screen has to map it to the month on
// show.
DailyScreen::DayCell AddDayCell(SceneObject& calendar, DailyScreen& screen, int index)
{
    const float x = static_cast<float>(index % 7) * (CellWidth + CellGap);
    // Rows grow downwards, hence the minus sign. Index 9 is column 2 of row 1: x = 2 * 138 = 276,
    // y = -146.
    const float y = -static_cast<float>(index / 7) * (CellHeight + CellGap);
    SceneObject* object =
        UiKit::Place(calendar, "day_" + std::to_string(index), {0.0f, 1.0f}, {CellWidth, CellHeight}, {x, y});
    DailyScreen::DayCell cell;
    cell.object = object;
    cell.button = UiKit::MakeButton(*object, "surface", 24.0f);
    object->AddComponent<ui::DisabledButtonFade>();  // days that cannot be played look it
    cell.accessible = object->AddComponent<engine::Accessible>(engine::AccessibleRole::Button);
    SceneObject* mark = UiKit::Place(*object, "today", {0.5f, 1.0f}, {CellWidth - 24.0f, 8.0f}, {0.0f, -10.0f});
    // The mark lies over the button, so it gives up its raycasts to let a tap on it reach the day.
    UiKit::Paint(*mark, "accent", 4.0f)->SetRaycastTarget(false);
    cell.todayMark = mark;
    cell.dayText = UiKit::Write(*UiKit::Place(*object, "day", Top, {CellWidth, 64.0f}, {0.0f, -22.0f}), "", 44.0f,
                                "text_primary", true);
    cell.solvedText = UiKit::Write(*UiKit::Place(*object, "solved", UiKit::Bottom, {CellWidth, 44.0f}, {0.0f, 14.0f}),
                                   "", 36.0f, "accent", true);
    // Takes the same place as the solved text, so the two are legible only when no more than one
    // of them is shown. Its wording is fixed, while the solved text starts empty.
    cell.missedText = UiKit::Write(*UiKit::Place(*object, "missed", UiKit::Bottom, {CellWidth, 44.0f}, {0.0f, 14.0f}),
                                   "missed", 36.0f, "text_secondary");
    engine::Ref<DailyScreen> target = &screen;
    UiKit::OnClick(*object, [target, index] {
        if (DailyScreen* live = target.Get())
            live->TapCell(index);
    });
    return cell;
}

void AddMonthRow(SceneObject& page, DailyScreen& screen)
{
    screen.monthText = UiKit::Write(*UiKit::Place(page, "month", Top, {600.0f, 80.0f}, {0.0f, -250.0f}), "", 50.0f,
                                    "text_primary", true);
    engine::Ref<DailyScreen> target = &screen;
    SceneObject* previous = UiKit::IconButton(page, "previous_month", "\u2039", {0.0f, 1.0f}, {130.0f, -214.0f});
    SceneObject* next = UiKit::IconButton(page, "next_month", "\u203A", {1.0f, 1.0f}, {-130.0f, -214.0f});
    UiKit::NameIcon(*previous, "Previous month");
    UiKit::NameIcon(*next, "Next month");
    previous->AddComponent<ui::DisabledButtonFade>();
    next->AddComponent<ui::DisabledButtonFade>();
    // IconButton returns the scene object, so the Button component is looked up on it for the
    // screen to hold.
    screen.previousMonthButton = previous->GetComponent<engine::Button>();
    screen.nextMonthButton = next->GetComponent<engine::Button>();
    UiKit::OnClick(*previous, [target] {
        if (DailyScreen* live = target.Get())
            live->PageMonth(-1);
    });
    UiKit::OnClick(*next, [target] {
        if (DailyScreen* live = target.Get())
            live->PageMonth(1);
    });
}

}  // namespace

SceneObject* AddDailyCard(ui::MainScreen& screen, float width, float y, float height)
{
    // The card hangs on the screen's own object, so that object's lifetime covers it.
    SceneObject* button = UiKit::Place(screen.Owner(), "daily", Top, {width, height}, {0.0f, y});
    UiKit::MakeButton(*button, "surface_alt", 36.0f);
    UiKit::Label(*button, "label", "Daily", 50.0f, "accent", true, Alignment::MiddleLeft)
        ->Owner()
        .Transform()
        .SetFill(56.0f, 0.0f, 300.0f, 0.0f);
    screen.dailyDetailText =
        UiKit::Label(*button, "detail", "", 38.0f, "text_secondary", false, Alignment::MiddleRight);
    // The insets are from the left and the right edge. On a card 940 wide the detail spans 300 to
    // 820 and ends at its right side, while the label starts at 56 on the left and the chevron
    // ends at 890.
    screen.dailyDetailText->Owner().Transform().SetFill(300.0f, 0.0f, 120.0f, 0.0f);
    UiKit::Label(*button, "chevron", "\u203A", 64.0f, "accent", true, Alignment::MiddleRight)
        ->Owner()
        .Transform()
        .SetFill(800.0f, 8.0f, 50.0f, 0.0f);
    UiKit::OnClick(*button, [] {
        // The manager is looked up at the tap, so the card can be built before one exists; without
        // one the tap does nothing.
        if (ui::ScreenManager* screens = ui::ScreenManager::Instance())
            screens->Show(DailyScreenId);
    });
    return button;
}

DailyScreen* BuildDailyScreen(SceneObject& screens, const std::string& newGamePopupId)
{
    SceneObject* page = UiKit::Fill(screens, DailyScreenId);
    page->AddComponent<engine::Accessible>(engine::AccessibleRole::Region, "Daily");
    auto* screen = page->AddComponent<DailyScreen>();
    // Must be the id that the card passes to Show.
    screen->SetId(DailyScreenId);
    screen->newGamePopupId = newGamePopupId;
    UiKit::Write(*UiKit::Place(*page, "title", Top, {600.0f, 90.0f}, {0.0f, -55.0f}), "Daily", 60.0f, "text_primary",
                 true);
    AddMonthRow(*page, *screen);
    AddWeekdayHeader(*page);
    // Six weeks, enough for a month of 31 days that starts on a Sunday: 6 + 31 = 37 cells, which
    // five rows of 7 cannot hold. The height is 6 * 140 + 5 * 6 = 870.
    const float calendarHeight = 6.0f * CellHeight + 5.0f * CellGap;
    SceneObject* calendar =
        UiKit::Place(*page, "calendar", Top, {7.0f * CellWidth + 6.0f * CellGap, calendarHeight},
                     {0.0f, CalendarTop});
    for (int i = 0; i < DailyScreen::CellCount; ++i)
        screen->cells[static_cast<std::size_t>(i)] = AddDayCell(*calendar, *screen, i);
    screen->streakText =
        UiKit::Write(*UiKit::Place(*page, "streak", Top, {ContentWidth, 70.0f}, {0.0f, CalendarTop - calendarHeight - 40.0f}),
                     "", 44.0f, "text_primary", true);
    SceneObject* play = UiKit::Place(*page, "play_today", Top, {ContentWidth, UiKit::ButtonHeight},
                                     {0.0f, CalendarTop - calendarHeight - 150.0f});
    UiKit::MakeButton(*play, "accent", 66.0f);
    screen->playCaption = UiKit::Label(*play, "label", "", 46.0f, "on_accent", true);
    engine::Ref<DailyScreen> target = screen;
    UiKit::OnClick(*play, [target] {
        if (DailyScreen* live = target.Get())
            live->PlayToday();
    });
    return screen;
}

}  // namespace scene::DailyTemplates
