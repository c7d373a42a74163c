// GregorianCalendar: week numbers the way culture data defines them. A
// year's week 1 is the week (starting on the culture's first day of the
// week) that holds January 1st (FirstDay), the first week wholly in the
// year (FirstFullWeek), or the first week with at least four days in it
// (FirstFourDayWeek). Days before week 1 belong to the previous year's
// last week; days at the end of December always keep this year's count,
// so a late-December date may be in week 53 (also under FirstFourDayWeek
// with Monday, where ISO 8601 would already say week 1).
#pragma once

#include "platform/locale/DateTime.h"

namespace brindo {

enum class CalendarWeekRule { FirstDay = 0, FirstFullWeek = 1, FirstFourDayWeek = 2 };

class GregorianCalendar {
public:
    // 1..54
    [[nodiscard]] static int GetWeekOfYear(const DateTime& date, CalendarWeekRule rule, DayOfWeek firstDayOfWeek);
};

} // namespace brindo
