/*
 * Fills the month calendar of daily puzzles from DailyPuzzles and starts the puzzle of a chosen
 * day. Showing, paging and starting a puzzle all end in Refresh, which rewrites the labels, the
 * arrows and the cells from the record. The month shown is the shared state: cells keep no date of
 * their own, so drawing and tapping both work it out through CellDate. Taps and the today button
 * meet in Play, which checks the date and asks first when another puzzle would be lost.
 */
#include "ui/DailyScreen.h"

#include <any>
#include <vector>

#include "core/Utilities.h"
#include "game/DailyPuzzles.h"
#include "game/GameManager.h"
#include "ui/MainScreen.h"
#include "ui/PopupManager.h"

namespace ui {

using core::CalendarDate;
using game::DailyPuzzles;
using game::GameManager;
using game::PuzzleSource;

namespace {

void SetText(const engine::Ref<engine::Text>& label, const std::string& text)
{
    if (engine::Text* target = label.Get())
        target->SetText(text);
}

void SetActive(const engine::Ref<engine::Text>& label, bool active)
{
    if (engine::Text* target = label.Get())
        target->Owner().SetActive(active);
}

CalendarDate FirstOfMonth(const CalendarDate& date)
{
    return {date.year, date.month, 1};
}

// Counts months from year zero so that a step across New Year needs no special case. January 2025
// with delta -1 gives 2025 * 12 + 0 - 1 = 24299, which splits into year 2024 and remainder 11, so
// December 2024.
CalendarDate AddMonths(const CalendarDate& first, int delta)
{
    const int index = first.year * 12 + (first.month - 1) + delta;
    return {index / 12, index % 12 + 1, 1};
}

// True when a puzzle from somewhere other than this daily date is in progress, which
// starting the date's puzzle would drop.
bool WouldDropAnotherPuzzle(const CalendarDate& date)
{
    const GameManager* game = GameManager::Instance();
    if (game == nullptr || game->ActivePuzzleData() == nullptr)
        return false;
    const PuzzleSource& source = game->ActivePuzzleSource();
    // The kind is compared as well as the key, so only a daily puzzle of this very date counts as
    // the same one and goes on without a question.
    return source.kind != PuzzleSource::Kind::Daily || source.key != date.IsoText();
}

}  // namespace

void DailyScreen::Show(bool back, bool immediate)
{
    Screen::Show(back, immediate);
    // Coming back keeps the month the player had paged to; a fresh visit starts at the current
    // month.
    if (const DailyPuzzles* daily = DailyPuzzles::Instance(); daily != nullptr && !back)
        shownMonth = FirstOfMonth(daily->Now().date);
    Refresh();
}

void DailyScreen::PageMonth(int delta)
{
    shownMonth = AddMonths(shownMonth, delta);
    Refresh();
}

// In a month that begins on a Wednesday, Weekday() is 2, so cell 0 falls two days before the 1st
// and cell 2 is the 1st itself.
CalendarDate DailyScreen::CellDate(int index) const
{
    // Monday-first rows: the first cell is the Monday on or before the 1st.
    return shownMonth.AddDays(index - shownMonth.Weekday());
}

void DailyScreen::Refresh()
{
    const DailyPuzzles* daily = DailyPuzzles::Instance();
    if (daily == nullptr)
        return;
    const DailyPuzzles::Today now = daily->Now();
    const game::DailyRecord& record = daily->Record();
    SetText(monthText, shownMonth.MonthYearText());
    SetText(streakText, "Streak " + std::to_string(record.CurrentStreak(now.date, now.utcDay)) + " \u00b7 Best " +
                            std::to_string(record.BestStreak()));
    std::string caption = "Play today \u00b7 " + daily->BandName(now.date);
    // Making a puzzle takes precedence over a solved day, and both replace the plain invitation to
    // play.
    if (daily->IsMaking())
        caption = "Making the puzzle\u2026";
    else if (const game::DailyRecord::Solve* solve = record.Find(now.date))
        caption = "Solved today in " + core::Utilities::FormatTimer(solve->seconds);
    SetText(playCaption, caption);
    // The arrows reach the months that hold a playable day.
    const CalendarDate earliest = now.date.AddDays(-(DailyPuzzles::PlayableDays - 1));
    // Both sides are firsts of a month, so whole months are compared. If the earliest playable day
    // is 28 December, the arrow works in January and stops in December.
    if (engine::Button* previous = previousMonthButton.Get())
        previous->SetInteractable(shownMonth > FirstOfMonth(earliest));
    if (engine::Button* next = nextMonthButton.Get())
        next->SetInteractable(shownMonth < FirstOfMonth(now.date));
    for (int i = 0; i < CellCount; ++i)
        ShowCell(cells[static_cast<std::size_t>(i)], i, now.date);
}

// Runs only from Refresh, which has already returned if there is no DailyPuzzles, so `daily` is
// used here without a check.
void DailyScreen::ShowCell(DayCell& cell, int index, const CalendarDate& today)
{
    const DailyPuzzles* daily = DailyPuzzles::Instance();
    const CalendarDate date = CellDate(index);
    // The month number alone is enough, since 42 cells cannot reach the same month of another
    // year.
    const bool inMonth = date.month == shownMonth.month;
    if (engine::SceneObject* object = cell.object.Get())
        object->SetActive(inMonth);
    // A hidden cell keeps its old texts; they are rewritten before it is shown for another month.
    if (!inMonth)
        return;
    const game::DailyRecord::Solve* solve = daily->Record().Find(date);
    SetText(cell.dayText, std::to_string(date.day));
    SetText(cell.solvedText, solve != nullptr ? "\u2713 " + core::Utilities::FormatTimer(solve->seconds) : "");
    SetActive(cell.solvedText, solve != nullptr);
    SetActive(cell.missedText, solve == nullptr && date < today);
    if (engine::SceneObject* mark = cell.todayMark.Get())
        mark->SetActive(date == today);
    if (engine::Button* button = cell.button.Get())
        button->SetInteractable(daily->IsPlayable(date));
    if (engine::Accessible* accessible = cell.accessible.Get()) {
        std::string name = date.WeekdayName() + " " + std::to_string(date.day) + " " + date.MonthName();
        if (solve != nullptr)
            name += ", solved in " + core::Utilities::FormatTimer(solve->seconds);
        else if (date < today)
            name += ", missed";
        accessible->SetName(date == today ? name + ", today" : name);
    }
}

void DailyScreen::TapCell(int index)
{
    if (index >= 0 && index < CellCount)
        Play(CellDate(index));
}

void DailyScreen::PlayToday()
{
    if (const DailyPuzzles* daily = DailyPuzzles::Instance())
        Play(daily->Now().date);
}

// Unplayable dates are dropped here, whichever way they arrive. Without a popup to ask with, the
// puzzle starts directly.
void DailyScreen::Play(const CalendarDate& date)
{
    DailyPuzzles* daily = DailyPuzzles::Instance();
    if (daily == nullptr || !daily->IsPlayable(date))
        return;
    PopupManager* popups = PopupManager::Exists() ? PopupManager::Instance() : nullptr;
    if (!WouldDropAnotherPuzzle(date) || popups == nullptr || newGamePopupId.empty() ||
        popups->GetPopupById(newGamePopupId) == nullptr) {
        daily->Play(date);
        Refresh();
        return;
    }
    // The answer comes later, when the screen may be gone. The puzzle then still starts, and only
    // the redraw is skipped.
    engine::Ref<DailyScreen> self(this);
    popups->Show(newGamePopupId, nullptr, [self, date](bool cancelled, const std::vector<std::any>* outData) {
        DailyPuzzles* live = DailyPuzzles::Instance();
        if (!MainScreen::ChoseNewGame(cancelled, outData) || live == nullptr)
            return;
        live->Play(date);
        if (DailyScreen* screen = self.Get())
            screen->Refresh();
    });
}

}  // namespace ui
