#include "platform/locale/CultureInfo.h"

#include "platform/core/Debug.h"
#include "platform/locale/ProcessLocale.h"

#include <unicode/ucal.h>
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/ures.h>

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace brindo {
namespace {

// The texts of the general format's separator and signs.
struct NumberSigns {
    std::string decimalSeparator;
    std::string minus;
    std::string plus;
};

} // namespace

struct CultureInfo::Data {
    std::string name;
    CalendarWeekRule rule = CalendarWeekRule::FirstDay;
    DayOfWeek firstDay = DayOfWeek::Sunday;
    icu::number::LocalizedNumberFormatter grouped;
    icu::number::LocalizedNumberFormatter plain;
    NumberSigns signs;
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

constexpr const char* WORLD_REGION = "001";

CalendarWeekRule RuleOf(int minimalDaysInFirstWeek)
{
    if (minimalDaysInFirstWeek >= 7) return CalendarWeekRule::FirstFullWeek;
    if (minimalDaysInFirstWeek >= 4) return CalendarWeekRule::FirstFourDayWeek;
    return CalendarWeekRule::FirstDay;
}

// The region whose week the locale keeps: its own, else its likely one ("ko" is
// Korea's), else the world's.
std::string WeekRegionOf(const icu::Locale& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale likely(locale);
    likely.addLikelySubtags(status);
    return U_SUCCESS(status) && likely.getCountry()[0] != '\0' ? likely.getCountry() : WORLD_REGION;
}

// NOTE: read from ICU's supplemental week data, as a Calendar would, without making
// one: a Calendar also loads the time zones and calendar code (half a megabyte of
// a run's memory) that nothing here uses. Every locale ICU knows gives the same week both ways.
void ReadWeekData(const icu::Locale& locale, CalendarWeekRule& rule, DayOfWeek& firstDay)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUResourceBundlePointer supplemental(ures_openDirect(nullptr, "supplementalData", &status));
    const icu::LocalUResourceBundlePointer weeks(ures_getByKey(supplemental.getAlias(), "weekData", nullptr, &status));
    icu::LocalUResourceBundlePointer week(
        ures_getByKey(weeks.getAlias(), WeekRegionOf(locale).c_str(), nullptr, &status));
    if (status == U_MISSING_RESOURCE_ERROR) {
        status = U_ZERO_ERROR;
        week.adoptInstead(ures_getByKey(weeks.getAlias(), WORLD_REGION, nullptr, &status));
    }
    // First day (1 is Sunday), the fewest days of a first week, then when weekends fall.
    int32_t length = 0;
    const int32_t* values = ures_getIntVector(week.getAlias(), &length, &status);
    if (U_FAILURE(status) || length < 2) return;
    firstDay = static_cast<DayOfWeek>(values[0] - UCAL_SUNDAY);
    rule = RuleOf(values[1]);
}

// Characters of the locale data that the game's typeface has no glyph for, and what is written instead.
struct Substitute {
    UChar32 character;
    const char16_t* replacement;
};
constexpr Substitute SUBSTITUTES[] = {
    {0x202F, u"\u00A0"},  // narrow no-break space (French groups): the no-break space
    {0x060C, u","},       // Arabic comma and Adlam reversed comma (groups): with Latin digits, the Latin comma
    {0x2E41, u","},
    {0x200E, u""},        // direction marks (before minus signs): dropped, texts run left to right
    {0x200F, u""},
    {0x061C, u""},
};

// The locale's number symbols with the substitutes above.
icu::DecimalFormatSymbols SymbolsOf(const icu::Locale& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symbols(locale, status);
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        symbols = icu::DecimalFormatSymbols(icu::Locale::getRoot(), status);
    }
    for (const auto symbol : {icu::DecimalFormatSymbols::kDecimalSeparatorSymbol,
                              icu::DecimalFormatSymbols::kGroupingSeparatorSymbol,
                              icu::DecimalFormatSymbols::kMinusSignSymbol, icu::DecimalFormatSymbols::kPlusSignSymbol}) {
        icu::UnicodeString text = symbols.getSymbol(symbol);
        for (const Substitute& substitute : SUBSTITUTES) {
            text.findAndReplace(icu::UnicodeString(substitute.character), icu::UnicodeString(substitute.replacement));
        }
        symbols.setSymbol(symbol, text);
    }
    return symbols;
}

std::string SymbolText(const icu::DecimalFormatSymbols& symbols, icu::DecimalFormatSymbols::ENumberFormatSymbol symbol)
{
    std::string text;
    symbols.getConstSymbol(symbol).toUTF8String(text);
    return text;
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

// The shortest scientific text that reads back the same value: "-1.25e+07".
template <typename Value>
std::string Shortest(Value value)
{
    char text[48];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    return std::string(text, written.ptr);
}

// A float widened to the double nearest to its shortest text (0.1f to 0.1; infinities and NaN stay).
double Widened(float value)
{
    if (!std::isfinite(value)) return static_cast<double>(value);
    const std::string text = Shortest(value);
    double widened = 0;
    std::from_chars(text.data(), text.data() + text.size(), widened);
    return widened;
}

// A finite value in the general format, from its shortest scientific text, written
// without an exponent up to `precision` integer digits (or as many as the value has).
std::string General(std::string_view shortest, int precision, const NumberSigns& signs)
{
    const bool negative = shortest.front() == '-';
    if (negative) shortest.remove_prefix(1);
    const std::size_t e = shortest.find('e');
    std::string digits(shortest.substr(0, e));
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    int power = 0;
    std::from_chars(shortest.data() + e + 2, shortest.data() + shortest.size(), power);
    if (shortest[e + 1] == '-') power = -power;

    const int count = static_cast<int>(digits.size());
    const int integerDigits = power + 1;
    std::string text = negative && digits != "0" ? signs.minus : std::string();
    if (integerDigits > std::max(count, precision) || integerDigits < -3) {
        text += digits.front();
        if (count > 1) text += signs.decimalSeparator + digits.substr(1);
        const std::string exponent = std::to_string(std::abs(power));
        text += "E" + (power < 0 ? signs.minus : signs.plus) + std::string(exponent.size() < 2 ? 1 : 0, '0') + exponent;
    } else if (integerDigits <= 0) {
        text += "0" + signs.decimalSeparator + std::string(static_cast<std::size_t>(-integerDigits), '0') + digits;
    } else if (integerDigits >= count) {
        text += digits + std::string(static_cast<std::size_t>(integerDigits - count), '0');
    } else {
        const auto split = static_cast<std::size_t>(integerDigits);
        text += digits.substr(0, split) + signs.decimalSeparator + digits.substr(split);
    }
    return text;
}

// The value with exactly `decimals` decimals, rounded as the header says.
std::string Rounded(const icu::number::LocalizedNumberFormatter& numbers, double value, int decimals)
{
    assert(decimals >= 0 && "a number of decimals cannot be negative");
    UErrorCode status = U_ZERO_ERROR;
    const auto formatter = numbers.precision(icu::number::Precision::fixedFraction(decimals));
    if (!std::isfinite(value)) return ToUtf8(formatter.formatDouble(value, status), status);
    return ToUtf8(formatter.formatDecimal(RoundedDecimal(value, decimals).c_str(), status), status);
}

// The precisions of the general format: digits written without an exponent.
constexpr int DOUBLE_PRECISION = 15;
constexpr int FLOAT_PRECISION = 7;

} // namespace

CultureInfo::CultureInfo(std::string_view name)
{
    auto data = std::make_shared<Data>();
    data->name = std::string(name);
    std::replace(data->name.begin(), data->name.end(), '_', '-');
    const icu::Locale locale = LocaleOf(name);
    ReadWeekData(locale, data->rule, data->firstDay);
    const icu::DecimalFormatSymbols symbols = SymbolsOf(locale);
    data->signs = {SymbolText(symbols, icu::DecimalFormatSymbols::kDecimalSeparatorSymbol),
                   SymbolText(symbols, icu::DecimalFormatSymbols::kMinusSignSymbol),
                   SymbolText(symbols, icu::DecimalFormatSymbols::kPlusSignSymbol)};
    const auto formatter =
        icu::number::NumberFormatter::withLocale(locale).symbols(symbols).roundingMode(UNUM_ROUND_HALFUP);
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

std::string CultureInfo::FormatN(double value, int decimals) const { return Rounded(_data->grouped, value, decimals); }

std::string CultureInfo::FormatN(float value, int decimals) const { return FormatN(Widened(value), decimals); }

std::string CultureInfo::FormatFixed(double value, int decimals) const
{
    return Rounded(_data->plain, value, decimals);
}

std::string CultureInfo::FormatFixed(float value, int decimals) const { return FormatFixed(Widened(value), decimals); }

std::string CultureInfo::FormatGeneral(double value) const
{
    if (!std::isfinite(value)) return FormatFixed(value, 0);
    return General(Shortest(value), DOUBLE_PRECISION, _data->signs);
}

std::string CultureInfo::FormatGeneral(float value) const
{
    if (!std::isfinite(value)) return FormatFixed(Widened(value), 0);
    return General(Shortest(value), FLOAT_PRECISION, _data->signs);
}

} // namespace brindo
