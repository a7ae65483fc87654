#pragma once

#include <array>
#include <string>

#include "core/CalendarDate.h"
#include "engine/Accessible.h"
#include "engine/Button.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "ui/Screen.h"

namespace ui {

// The daily puzzle's calendar: a month of days, each marked solved (with its time) or
// missed, today marked; the current and the best streak; a button for today's puzzle. A tap
// on a day of the last month plays that day's puzzle; the arrows page between the months
// that hold playable days. While a puzzle of another source is in progress, starting one
// asks first through `newGamePopupId`, as a group button does.
class DailyScreen : public Screen {
public:
    static constexpr int CellCount = 42;  // six weeks, Monday first

    struct DayCell {
        engine::Ref<engine::SceneObject> object;
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Text> dayText;
        engine::Ref<engine::Text> solvedText;  // "✓ 12:34"
        engine::Ref<engine::Text> missedText;  // "missed"
        engine::Ref<engine::SceneObject> todayMark;
        // Read out as "Sunday 3 January, solved in 12:34".
        engine::Ref<engine::Accessible> accessible;
    };

    // --- scene values
    engine::Ref<engine::Text> monthText;
    engine::Ref<engine::Text> streakText;
    engine::Ref<engine::Text> playCaption;
    engine::Ref<engine::Button> previousMonthButton;
    engine::Ref<engine::Button> nextMonthButton;
    std::array<DayCell, CellCount> cells;
    std::string newGamePopupId;

    void Show(bool back, bool immediate) override;
    void PageMonth(int delta);
    void TapCell(int index);
    void PlayToday();
    // Shows the record as it is now (after a solve, or while a puzzle is being made).
    void Refresh();

    // The first day of the month shown.
    const core::CalendarDate& ShownMonth() const { return shownMonth; }

private:
    void Play(const core::CalendarDate& date);
    core::CalendarDate CellDate(int index) const;
    void ShowCell(DayCell& cell, int index, const core::CalendarDate& today);

    core::CalendarDate shownMonth;
};

}  // namespace ui
