// CultureInfo: the facts of a culture that the game's texts and records
// depend on, read from ICU's locale data: the calendar week rule and the
// first day of the week (for week numbers), and number formatting.
//
// Numbers always use Latin digits. Decimal values are first rounded to
// 15 significant digits and then half away from zero, so 12.25 with one
// decimal is "12.3" and 0.15 is "0.2"; a result of zero has no minus sign.
// Separators and signs are written in characters the game's typeface
// draws: French groups of thousands take the no-break space, as the stored
// records and their readers know them, rather than the narrow one of the
// locale data (see CultureInfo.cpp for the others).
//
// The current culture comes from the process locale (see ProcessLocale);
// the C and POSIX locales give the invariant culture. Tests may set it.
#pragma once

#include "platform/locale/DateTime.h"
#include "platform/locale/GregorianCalendar.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace brindo {

class CultureInfo {
public:
    // A culture by name, BCP 47 or POSIX style ("de-DE", "ko_KR"); empty for
    // the invariant culture. Unknown names get ICU's fallback data.
    explicit CultureInfo(std::string_view name);

    [[nodiscard]] static const CultureInfo& InvariantCulture();
    // A copy (cultures are cheap to copy): a later Set or Reset does not change it.
    [[nodiscard]] static CultureInfo CurrentCulture();
    static void SetCurrentCulture(const CultureInfo& culture);
    // Forgets a culture that was set: the next CurrentCulture reads the process locale again.
    static void ResetCurrentCulture();

    // "de-DE"; empty for the invariant culture.
    [[nodiscard]] const std::string& name() const;
    [[nodiscard]] CalendarWeekRule calendarWeekRule() const;
    [[nodiscard]] DayOfWeek firstDayOfWeek() const;
    // The week number of the date under this culture's week rule and first day.
    [[nodiscard]] int GetWeekOfYear(const DateTime& date) const;

    // Grouped, no decimals ("N0"): 12,345 in en-US, 12.345 in de-DE; groups of 1,000 too.
    [[nodiscard]] std::string FormatN0(std::int64_t value) const;
    // Grouped, exactly `decimals` decimals ("N2" for two): 1,234.50 in en-US, 1.234,50 in de-DE.
    [[nodiscard]] std::string FormatN(double value, int decimals) const;
    // Not grouped, exactly `decimals` decimals ("F1" for one): 12.3 in en-US, 12,3 in de-DE.
    [[nodiscard]] std::string FormatFixed(double value, int decimals) const;
    // Floats are rounded from their shortest text: 9.95f with one decimal is 10.0.
    [[nodiscard]] std::string FormatN(float value, int decimals) const;
    [[nodiscard]] std::string FormatFixed(float value, int decimals) const;
    // The general format ("G"; what "{0}" writes): the shortest text that reads back
    // the same value, 5.5 (5,5 in de-DE). It takes an exponent, "1E+07" or "1E-05",
    // when the number is below 0.0001 or has more integer digits than the type's
    // precision (15 for a double, 7 for a float) and than its own digits.
    [[nodiscard]] std::string FormatGeneral(double value) const;
    [[nodiscard]] std::string FormatGeneral(float value) const;

private:
    struct Data;
    std::shared_ptr<const Data> _data;
};

} // namespace brindo
