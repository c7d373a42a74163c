/*
 * Converts between calendar fields and Unix milliseconds, and does arithmetic on dates. Weekdays,
 * day of year, adding days and reading fields as UTC all rest on one count of days since
 * 1970-01-01, taken from the chrono calendar. Local time goes through the C library instead, so
 * its results follow the process time zone.
 */
#include "platform/locale/DateTime.h"

#include <cassert>
#include <chrono>
#include <ctime>

namespace brindo {
namespace {

constexpr std::int64_t MillisecondsPerDay = 86'400'000;

std::int64_t DaysFromCivil(int year, int month, int day)
{
    const std::chrono::sys_days days = std::chrono::year_month_day{
        std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
        std::chrono::day{static_cast<unsigned>(day)}};
    return days.time_since_epoch().count();
}

// Rounds down, where plain division rounds toward zero: -1 / 1000 is 0 with remainder -1, and the
// differing signs take it to -1.
std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor)
{
    return value / divisor - ((value % divisor != 0) && ((value < 0) != (divisor < 0)) ? 1 : 0);
}

DateTime FromTm(const std::tm& fields, int millisecond)
{
    // A tm counts years from 1900 and months from 0.
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour,
            fields.tm_min,         fields.tm_sec,     millisecond};
}

} // namespace

DateTime DateTime::Now()
{
    const auto now = std::chrono::system_clock::now();
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
    return FromUnixMilliseconds(milliseconds.count(), TimeKind::Local);
}

DateTime DateTime::Date(int year, int month, int day)
{
    // The month is tested first because DaysInMonth needs one in 1..12.
    assert(month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) && "no such date");
    return {year, month, day, 0, 0, 0, 0};
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds, TimeKind kind)
{
    // Rounding down keeps the millisecond in 0..999 before 1970 too: -1 becomes second -1 and
    // millisecond 999.
    const std::int64_t seconds = FloorDivide(milliseconds, 1000);
    const int millisecond = static_cast<int>(milliseconds - seconds * 1000);
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm fields{};
    if (kind == TimeKind::Local) {
        localtime_r(&time, &fields);
    } else {
        gmtime_r(&time, &fields);
    }
    return FromTm(fields, millisecond);
}

std::int64_t DateTime::ToUnixMilliseconds(TimeKind kind) const
{
    if (kind == TimeKind::Utc) {
        const std::int64_t seconds = hour * 3600 + minute * 60 + second;
        return DaysFromCivil(year, month, day) * MillisecondsPerDay + seconds * 1000 + millisecond;
    }
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = -1;  // let the time zone say whether summer time applies
    // A tm has no milliseconds, so they are added after the conversion.
    return static_cast<std::int64_t>(std::mktime(&fields)) * 1000 + millisecond;
}

DayOfWeek DateTime::dayOfWeek() const
{
    // 1970-01-01 was a Thursday.
    const std::int64_t days = DaysFromCivil(year, month, day);
    // Day 0 gives 4, Thursday. The second remainder keeps earlier days in 0..6: day -5 gives -1,
    // then 6, Saturday.
    return static_cast<DayOfWeek>(((days + 4) % 7 + 7) % 7);
}

int DateTime::dayOfYear() const { return static_cast<int>(DaysFromCivil(year, month, day) - DaysFromCivil(year, 1, 1)) + 1; }

DateTime DateTime::AddDays(int days) const
{
    // Going through the day count carries over month ends and leap days. The time fields stay as
    // they are, so across a summer time change the local moment moves by other than whole 24-hour
    // days.
    const std::chrono::year_month_day date{std::chrono::sys_days{
        std::chrono::days{DaysFromCivil(year, month, day) + days}}};
    DateTime moved = *this;
    moved.year = static_cast<int>(date.year());
    moved.month = static_cast<int>(static_cast<unsigned>(date.month()));
    moved.day = static_cast<int>(static_cast<unsigned>(date.day()));
    return moved;
}

bool DateTime::IsLeapYear(int year) { return std::chrono::year{year}.is_leap(); }

int DateTime::DaysInMonth(int year, int month)
{
    const std::chrono::year_month_day_last last{std::chrono::year{year}, std::chrono::month_day_last{
                                                                             std::chrono::month{static_cast<unsigned>(month)}}};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

} // namespace brindo
