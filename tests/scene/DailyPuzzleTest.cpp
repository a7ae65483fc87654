#include <string>

#include <gtest/gtest.h>

#include "GameSession.h"
#include "engine/Accessible.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "game/DailyPuzzles.h"
#include "game/GameManager.h"
#include "monetization/CurrencyManager.h"
#include "puzzle/PuzzleData.h"
#include "support/TempFolder.h"
#include "ui/ScreenManager.h"

using core::CalendarDate;
using game::DailyPuzzles;

namespace {

const std::string kDaily = "Canvas/screens/daily/";

// A clock that reads whatever day the test sets.
struct SetClock {
    DailyPuzzles::Today today{{2027, 1, 3}, CalendarDate{2027, 1, 3}.DayNumber()};
    void Install()
    {
        DailyPuzzles::Instance()->SetClock([this] { return today; });
    }
};

// Waits for the puzzle being made (on the creator's thread) to arrive on the game screen.
void WaitForMaking(scenetest::GameSession& game)
{
    for (int frame = 0; frame < 3000 && DailyPuzzles::Instance()->IsMaking(); ++frame) {
        game.Step();
    }
    game.RunFor(1.0f);
}

int Hints()
{
    return monetization::CurrencyManager::Instance()->GetAmount("hints");
}

TEST(DailyInTheGame, TheCardOpensTheCalendarAndTodaysSolvedPuzzleIsMarkedWithItsTime)
{
    testsupport::TempFolder folder;
    scenetest::GameSession game(folder.Path());
    SetClock clock;
    clock.Install();
    game.Tap("Canvas/screens/main/daily");
    EXPECT_EQ(game.Screens().CurrentScreenId(), "daily");
    EXPECT_EQ(game.TextAt(kDaily + "month"), "January 2027");
    EXPECT_EQ(game.TextAt(kDaily + "play_today/label"), "Play today \u00b7 Expert");

    game.Tap(kDaily + "play_today");
    WaitForMaking(game);
    ASSERT_EQ(game.Screens().CurrentScreenId(), "game");
    EXPECT_EQ(game.Game().ActivePuzzleDifficultyStr(), "Daily \u00b7 Expert");
    EXPECT_EQ(game.Game().ActivePuzzleData()->seed(), 20270103);
    const int hints = Hints();
    game.SolveByTaps(1);
    game.Game().ActivePuzzleData()->SetElapsedTime(754.0f);
    game.SolveByTaps();
    EXPECT_EQ(Hints(), hints + 1);
    // No next puzzle to offer: Back leads to the calendar.
    EXPECT_FALSE(game.At("Canvas/popups/puzzle_complete/panel/next_button").ActiveInHierarchy());
    EXPECT_EQ(game.TextAt("Canvas/popups/puzzle_complete/panel/hints/value"), "+1");
    game.Tap("Canvas/popups/puzzle_complete/panel/back_button");
    EXPECT_EQ(game.Screens().CurrentScreenId(), "daily");
    // 3 Jan 2027 is a Sunday: the month starts on Friday, cell 4 is the 1st.
    EXPECT_EQ(game.TextAt(kDaily + "calendar/day_6/day"), "3");
    EXPECT_EQ(game.TextAt(kDaily + "calendar/day_6/solved"), "\u2713 12:34");
    EXPECT_FALSE(game.At(kDaily + "calendar/day_5/solved").ActiveInHierarchy());
    EXPECT_TRUE(game.At(kDaily + "calendar/day_5/missed").ActiveInHierarchy());
    const auto name = [&](int cell) {
        return game.At(kDaily + "calendar/day_" + std::to_string(cell)).GetComponent<engine::Accessible>()->AccessibleName();
    };
    EXPECT_EQ(name(6), "Sunday 3 January, solved in 12:34, today");
    EXPECT_EQ(name(5), "Saturday 2 January, missed");
    EXPECT_EQ(game.TextAt(kDaily + "streak"), "Streak 1 \u00b7 Best 1");

    // Played again, the day earns no second hint and keeps its record.
    game.Tap(kDaily + "calendar/day_6");
    WaitForMaking(game);
    ASSERT_EQ(game.Screens().CurrentScreenId(), "game");
    game.SolveByTaps();
    EXPECT_EQ(Hints(), hints + 1);
    EXPECT_EQ(game.TextAt("Canvas/popups/puzzle_complete/panel/hints/value"), "+0");
    EXPECT_EQ(DailyPuzzles::Instance()->Record().SolvedCount(), 1);
}

TEST(DailyInTheGame, DaysOfTheLastMonthPlayEarlierAndLaterDaysDoNot)
{
    testsupport::TempFolder folder;
    scenetest::GameSession game(folder.Path());
    SetClock clock;
    clock.today = {{2027, 1, 20}, CalendarDate{2027, 1, 20}.DayNumber()};
    clock.Install();
    game.Tap("Canvas/screens/main/daily");
    // January 2027 starts on a Friday (cell 4): the 25th is cell 28, still to come.
    game.Tap(kDaily + "calendar/day_28");
    EXPECT_EQ(game.Screens().CurrentScreenId(), "daily");
    EXPECT_FALSE(game.At(kDaily + "next_month").GetComponent<engine::Button>()->IsInteractable());

    // December 2026 starts on a Tuesday (cell 1): the 20th is 31 days back, the 21st (a
    // Monday) 30.
    game.Tap(kDaily + "previous_month");
    EXPECT_EQ(game.TextAt(kDaily + "month"), "December 2026");
    EXPECT_FALSE(game.At(kDaily + "previous_month").GetComponent<engine::Button>()->IsInteractable());
    EXPECT_EQ(game.TextAt(kDaily + "calendar/day_20/day"), "20");
    game.Tap(kDaily + "calendar/day_20");
    EXPECT_EQ(game.Screens().CurrentScreenId(), "daily");
    game.Tap(kDaily + "calendar/day_21");
    WaitForMaking(game);
    ASSERT_EQ(game.Screens().CurrentScreenId(), "game");
    EXPECT_EQ(game.Game().ActivePuzzleDifficultyStr(), "21 Dec \u00b7 Easy");
    EXPECT_EQ(game.Game().ActivePuzzleData()->seed(), 20261221);
    EXPECT_EQ(game.Game().ActivePuzzleSource().key, "2026-12-21");

    // Solved after the clock moved back a week: the day counts, and its run stands.
    clock.today = {{2027, 1, 13}, CalendarDate{2027, 1, 13}.DayNumber()};
    game.SolveByTaps();
    EXPECT_TRUE(DailyPuzzles::Instance()->Record().IsSolved({2026, 12, 21}));
    game.Tap("Canvas/popups/puzzle_complete/panel/back_button");
    EXPECT_EQ(game.Screens().CurrentScreenId(), "daily");
    EXPECT_EQ(game.TextAt(kDaily + "streak"), "Streak 0 \u00b7 Best 1");
}

}  // namespace
