// DateTime: a calendar date and time of day (proleptic Gregorian), in
// local time or UTC as the caller says. Local time follows the process
// time zone (TZ).
#pragma once

#include <cstdint>

namespace brindo {

// Values as the culture data and the week-of-year rules count them.
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

enum class TimeKind { Local, Utc };

struct DateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    // Now, in local time.
    [[nodiscard]] static DateTime Now();
    // Midnight of a date; the date must exist.
    [[nodiscard]] static DateTime Date(int year, int month, int day);
    // The moment `milliseconds` after 1970-01-01 00:00 UTC, as a local or UTC date and time.
    [[nodiscard]] static DateTime FromUnixMilliseconds(std::int64_t milliseconds, TimeKind kind);
    // The moment these fields name when read as local time or as UTC.
    [[nodiscard]] std::int64_t ToUnixMilliseconds(TimeKind kind) const;

    [[nodiscard]] DayOfWeek dayOfWeek() const;
    // 1..366
    [[nodiscard]] int dayOfYear() const;
    // The same time of day `days` later (or earlier).
    [[nodiscard]] DateTime AddDays(int days) const;

    [[nodiscard]] static bool IsLeapYear(int year);
    [[nodiscard]] static int DaysInMonth(int year, int month);

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

} // namespace brindo
