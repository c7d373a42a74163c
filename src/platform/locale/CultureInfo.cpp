#include "platform/locale/CultureInfo.h"

#include "platform/core/Debug.h"
#include "platform/locale/ProcessLocale.h"

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace brindo {

struct CultureInfo::Data {
    std::string name;
    CalendarWeekRule rule = CalendarWeekRule::FirstDay;
    DayOfWeek firstDay = DayOfWeek::Sunday;
    icu::number::LocalizedNumberFormatter grouped;
    icu::number::LocalizedNumberFormatter plain;
};

namespace {

std::optional<CultureInfo> g_current;

// The invariant culture formats like en-US and counts weeks from Sunday, from January 1st.
constexpr const char* InvariantLocale = "en-US";

icu::Locale LocaleOf(std::string_view name)
{
    std::string tag = name.empty() ? InvariantLocale : std::string(name);
    std::replace(tag.begin(), tag.end(), '_', '-');
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
    if (U_FAILURE(status) || locale.isBogus()) {
        Debug::LogWarning("CultureInfo: unknown culture name \"" + tag + "\"; using the root locale");
        locale = icu::Locale::getRoot();
    }
    status = U_ZERO_ERROR;
    locale.setKeywordValue("numbers", "latn", status);
    return locale;
}

CalendarWeekRule RuleOf(int minimalDaysInFirstWeek)
{
    if (minimalDaysInFirstWeek >= 7) return CalendarWeekRule::FirstFullWeek;
    if (minimalDaysInFirstWeek >= 4) return CalendarWeekRule::FirstFourDayWeek;
    return CalendarWeekRule::FirstDay;
}

void ReadWeekData(const icu::Locale& locale, CalendarWeekRule& rule, DayOfWeek& firstDay)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(locale, status));
    if (U_FAILURE(status) || calendar == nullptr) return;
    const UCalendarDaysOfWeek first = calendar->getFirstDayOfWeek(status);
    if (U_FAILURE(status)) return;
    firstDay = static_cast<DayOfWeek>(first - UCAL_SUNDAY);
    rule = RuleOf(calendar->getMinimalDaysInFirstWeek());
}

// |value| rounded to 15 significant digits, then to `decimals` decimals half
// away from zero, as a plain decimal text with the sign ("-12.3").
std::string RoundedDecimal(double value, int decimals)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    std::string digits(1, buffer[0]);
    digits.append(buffer + 2, 14);
    const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
    // Digit i is worth 10^(exponent - i); the value times 10^decimals keeps `keep` of them.
    const int keep = exponent + 1 + decimals;
    std::string scaled;
    for (int i = 0; i < keep; ++i) scaled.push_back(i < 15 ? digits[static_cast<std::size_t>(i)] : '0');
    if (keep >= 0 && keep < 15 && digits[static_cast<std::size_t>(keep)] >= '5') {
        int position = static_cast<int>(scaled.size()) - 1;
        for (; position >= 0 && scaled[static_cast<std::size_t>(position)] == '9'; --position) {
            scaled[static_cast<std::size_t>(position)] = '0';
        }
        if (position < 0) {
            scaled.insert(scaled.begin(), '1');
        } else {
            scaled[static_cast<std::size_t>(position)] += 1;
        }
    }
    const auto fraction = static_cast<std::size_t>(decimals);
    if (scaled.size() < fraction + 1) scaled.insert(0, fraction + 1 - scaled.size(), '0');
    const std::size_t integerDigits = scaled.size() - fraction;
    std::string text;
    if (value < 0 && scaled.find_first_not_of('0') != std::string::npos) text.push_back('-');
    text.append(scaled, 0, integerDigits);
    if (fraction > 0) {
        text.push_back('.');
        text.append(scaled, integerDigits, fraction);
    }
    return text;
}

std::string ToUtf8(const icu::number::FormattedNumber& formatted, UErrorCode& status)
{
    std::string text;
    formatted.toString(status).toUTF8String(text);
    return U_SUCCESS(status) ? text : std::string();
}

} // namespace

CultureInfo::CultureInfo(std::string_view name)
{
    auto data = std::make_shared<Data>();
    data->name = std::string(name);
    std::replace(data->name.begin(), data->name.end(), '_', '-');
    const icu::Locale locale = LocaleOf(name);
    ReadWeekData(locale, data->rule, data->firstDay);
    const auto formatter = icu::number::NumberFormatter::withLocale(locale).roundingMode(UNUM_ROUND_HALFUP);
    data->grouped = formatter.grouping(UNUM_GROUPING_ON_ALIGNED).precision(icu::number::Precision::integer());
    data->plain = formatter.grouping(UNUM_GROUPING_OFF);
    _data = std::move(data);
}

const CultureInfo& CultureInfo::InvariantCulture()
{
    static const CultureInfo invariant("");
    return invariant;
}

CultureInfo CultureInfo::CurrentCulture()
{
    if (!g_current) g_current.emplace(ProcessLocale::Name());
    return *g_current;
}

void CultureInfo::SetCurrentCulture(const CultureInfo& culture) { g_current = culture; }

void CultureInfo::ResetCurrentCulture() { g_current.reset(); }

const std::string& CultureInfo::name() const { return _data->name; }

CalendarWeekRule CultureInfo::calendarWeekRule() const { return _data->rule; }

DayOfWeek CultureInfo::firstDayOfWeek() const { return _data->firstDay; }

int CultureInfo::GetWeekOfYear(const DateTime& date) const
{
    return GregorianCalendar::GetWeekOfYear(date, _data->rule, _data->firstDay);
}

std::string CultureInfo::FormatN0(std::int64_t value) const
{
    UErrorCode status = U_ZERO_ERROR;
    return ToUtf8(_data->grouped.formatInt(value, status), status);
}

std::string CultureInfo::FormatFixed(double value, int decimals) const
{
    assert(decimals >= 0 && "a number of decimals cannot be negative");
    UErrorCode status = U_ZERO_ERROR;
    const auto formatter = _data->plain.precision(icu::number::Precision::fixedFraction(decimals));
    if (!std::isfinite(value)) return ToUtf8(formatter.formatDouble(value, status), status);
    return ToUtf8(formatter.formatDecimal(RoundedDecimal(value, decimals).c_str(), status), status);
}

} // namespace brindo
