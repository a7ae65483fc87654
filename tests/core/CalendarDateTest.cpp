/*
 * Holds CalendarDate to fixed expected values: a table takes each date to its day number, weekday
 * and texts and back again, and a list of impossible or malformed texts must give no date.
 */
#include <gtest/gtest.h>

#include "core/CalendarDate.h"

using core::CalendarDate;

TEST(CalendarDate, DayNumbersWeekdaysAndTextsOfATableOfDates)
{
    struct Case {
        CalendarDate date;
        long long dayNumber;
        int weekday;  // 0 Monday
        const char* iso;
        const char* text;
    };
    // Day 0 is a Thursday, so the weekday is (day number + 3) modulo 7: 11016 gives 1, a Tuesday.
    // The ISO text pads the year to four digits; the other text does not.
    const Case cases[] = {
        {{1970, 1, 1}, 0, 3, "1970-01-01", "1 Jan 1970"},
        {{1969, 12, 31}, -1, 2, "1969-12-31", "31 Dec 1969"},
        {{2000, 2, 29}, 11016, 1, "2000-02-29", "29 Feb 2000"},
        {{2024, 2, 29}, 19782, 3, "2024-02-29", "29 Feb 2024"},
        {{2026, 12, 31}, 20818, 3, "2026-12-31", "31 Dec 2026"},
        {{2027, 1, 3}, 20821, 6, "2027-01-03", "3 Jan 2027"},
        {{1, 1, 1}, -719162, 0, "0001-01-01", "1 Jan 1"},
        {{9999, 12, 31}, 2932896, 4, "9999-12-31", "31 Dec 9999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iso);
        EXPECT_EQ(c.date.DayNumber(), c.dayNumber);
        EXPECT_EQ(CalendarDate::FromDayNumber(c.dayNumber), c.date);
        EXPECT_EQ(c.date.Weekday(), c.weekday);
        EXPECT_EQ(c.date.IsoText(), c.iso);
        EXPECT_EQ(c.date.DayMonthYearText(), c.text);
        EXPECT_EQ(CalendarDate::FromIsoText(c.iso), c.date);
    }
    EXPECT_EQ((CalendarDate{2028, 2, 28}.AddDays(1)), (CalendarDate{2028, 2, 29}));
    EXPECT_EQ((CalendarDate{2027, 2, 28}.AddDays(1)), (CalendarDate{2027, 3, 1}));
    EXPECT_EQ((CalendarDate{2026, 12, 31}.AddDays(1)), (CalendarDate{2027, 1, 1}));
    EXPECT_EQ((CalendarDate{2027, 1, 3}).MonthYearText(), "January 2027");
}

TEST(CalendarDate, TextsThatAreNoCalendarDateReadAsNothing)
{
    // 1900 divides by 100 but not by 400, so it has no 29 February, unlike 2000 above.
    // "+027-01-03" has the right length but a sign for a digit, and the last text uses full-width
    // digits.
    for (const char* text : {"", "2027-02-29", "1900-02-29", "2027-13-01", "2027-00-10", "2027-04-31", "0000-01-01",
                             "2027-1-03", "2027/01/03", "2027-01-03 ", "+027-01-03", "２０２７-01-03"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(CalendarDate::FromIsoText(text).has_value());
    }
}
