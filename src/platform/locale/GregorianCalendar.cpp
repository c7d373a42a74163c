#include "platform/locale/GregorianCalendar.h"

namespace brindo {
namespace {

// The weekday of January 1st of the date's year, counted like DayOfWeek.
int JanuaryFirstWeekday(const DateTime& date, int dayIndex)
{
    return ((static_cast<int>(date.dayOfWeek()) - dayIndex % 7) + 7) % 7;
}

int FirstDayWeek(const DateTime& date, int firstDay)
{
    const int dayIndex = date.dayOfYear() - 1;
    const int offset = (JanuaryFirstWeekday(date, dayIndex) - firstDay + 7) % 7;
    return (dayIndex + offset) / 7 + 1;
}

// Week 1 is the first week with at least `fullDays` days in the year.
int FullDaysWeek(const DateTime& date, int firstDay, int fullDays)
{
    const int dayIndex = date.dayOfYear() - 1;
    // Days from January 1st to the first week start on or after it.
    int offset = (firstDay - JanuaryFirstWeekday(date, dayIndex) + 7) % 7;
    // The partial week before that start is long enough to be week 1.
    if (offset != 0 && offset >= fullDays) offset -= 7;
    const int day = dayIndex - offset;
    if (day >= 0) return day / 7 + 1;
    // Before week 1: the last week of the previous year (its December 31st).
    return FullDaysWeek(date.AddDays(-(dayIndex + 1)), firstDay, fullDays);
}

} // namespace

int GregorianCalendar::GetWeekOfYear(const DateTime& date, CalendarWeekRule rule, DayOfWeek firstDayOfWeek)
{
    const int firstDay = static_cast<int>(firstDayOfWeek);
    switch (rule) {
    case CalendarWeekRule::FirstFullWeek: return FullDaysWeek(date, firstDay, 7);
    case CalendarWeekRule::FirstFourDayWeek: return FullDaysWeek(date, firstDay, 4);
    case CalendarWeekRule::FirstDay: break;
    }
    return FirstDayWeek(date, firstDay);
}

} // namespace brindo
