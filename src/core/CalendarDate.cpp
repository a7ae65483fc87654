/*
 * Converts between calendar dates and a running count of days, and writes and reads dates as text.
 * Weekday and AddDays go through the day number, so they need no month or leap year rules of their
 * own. Parsing ends in IsValid, but the conversions and the name lookups check nothing and expect
 * a real date.
 */
#include "core/CalendarDate.h"

#include <array>
#include <cstdio>

namespace core {

namespace {

constexpr std::array<const char*, 12> MonthNames{"January", "February", "March",     "April",   "May",      "June",
                                                 "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<const char*, 7> WeekdayNames{"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                  "Friday", "Saturday", "Sunday"};

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Howard Hinnant's days_from_civil / civil_from_days, exact for every Gregorian date.
long long DaysFromCivil(long long year, unsigned month, unsigned day)
{
    // Years start in March here, which puts the leap day last; January and February count to the
    // year before.
    year -= month <= 2 ? 1 : 0;
    // Rounds down for negative years too, where plain division would round towards zero, so
    // yearOfEra stays within 0 ... 399.
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    // Days since 1 March: 0 for 1 March itself, and 306 for 1 January (month index 10, (1530 + 2)
    // / 5).
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 400 years have 146097 days. 1970-01-01 is era 4, year 369, day 306, so 584388 + 135080 -
    // 719468 = 0.
    return era * 146097 + static_cast<long long>(dayOfEra) - 719468;
}

}  // namespace

// Runs DaysFromCivil backwards. The result is not held to MinYear ... MaxYear, so AddDays can
// leave that range.
CalendarDate CalendarDate::FromDayNumber(long long dayNumber)
{
    const long long z = dayNumber + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365: day 135080 becomes 134991, which is year
    // 369.
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;
    CalendarDate date;
    date.day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    date.month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    date.year = static_cast<int>(static_cast<long long>(yearOfEra) + era * 400 + (date.month <= 2 ? 1 : 0));
    return date;
}

long long CalendarDate::DayNumber() const
{
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
}

int CalendarDate::Weekday() const
{
    // 1970-01-01 was a Thursday (3).
    const long long shifted = (DayNumber() + 3) % 7;
    // The remainder of a negative number is negative: day -4 gives -1, which becomes 6, a Sunday.
    return static_cast<int>(shifted < 0 ? shifted + 7 : shifted);
}

int CalendarDate::DaysInMonth(int year, int month)
{
    constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        // No days for a month that does not exist, so IsValid refuses it without a month check of
        // its own.
        return 0;
    }
    return month == 2 && IsLeapYear(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

bool CalendarDate::IsValid(int year, int month, int day)
{
    return year >= MinYear && year <= MaxYear && day >= 1 && day <= DaysInMonth(year, month);
}

std::string CalendarDate::IsoText() const
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

std::optional<CalendarDate> CalendarDate::FromIsoText(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    // -1 marks a character that is no digit; IsValid then refuses the date, since year, month and
    // day must each be at least 1.
    const auto number = [&](std::size_t at, std::size_t length) {
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i) {
            if (text[i] < '0' || text[i] > '9') {
                return -1;
            }
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const CalendarDate date{number(0, 4), number(5, 2), number(8, 2)};
    if (!IsValid(date.year, date.month, date.day)) {
        return std::nullopt;
    }
    return date;
}

std::string CalendarDate::DayMonthYearText() const
{
    return DayMonthText() + " " + std::to_string(year);
}

std::string CalendarDate::DayMonthText() const
{
    return std::to_string(day) + " " + MonthName().substr(0, 3);
}

std::string CalendarDate::MonthYearText() const
{
    return MonthName() + " " + std::to_string(year);
}

std::string CalendarDate::WeekdayName() const
{
    return WeekdayNames[static_cast<std::size_t>(Weekday())];
}

std::string CalendarDate::MonthName() const
{
    // Needs a month in 1 ... 12; a default or parsed date has one.
    return MonthNames[static_cast<std::size_t>(month - 1)];
}

}  // namespace core
