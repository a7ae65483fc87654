#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// A day of the proleptic Gregorian calendar (month 1 ... 12, day 1 ... 31), years 1 ... 9999.
// Day numbers count days from 1970-01-01 (day 0), negative before it.
struct CalendarDate {
    int year = 1970;
    int month = 1;
    int day = 1;

    static constexpr int MinYear = 1;
    static constexpr int MaxYear = 9999;

    static CalendarDate FromDayNumber(long long dayNumber);
    long long DayNumber() const;
    // 0 Monday ... 6 Sunday.
    int Weekday() const;
    CalendarDate AddDays(long long days) const { return FromDayNumber(DayNumber() + days); }
    static int DaysInMonth(int year, int month);
    static bool IsValid(int year, int month, int day);

    // "2027-01-03".
    std::string IsoText() const;
    // A valid date written as IsoText writes it; nothing for anything else.
    static std::optional<CalendarDate> FromIsoText(std::string_view text);
    // "3 Jan 2027".
    std::string DayMonthYearText() const;
    // "3 Jan".
    std::string DayMonthText() const;
    // "January 2027".
    std::string MonthYearText() const;
    // "Sunday", "Monday", ...
    std::string WeekdayName() const;
    // "January", ...
    std::string MonthName() const;

    auto operator<=>(const CalendarDate&) const = default;
};

}  // namespace core
