/*
 * Checks number formats, week rules, calendar arithmetic and the choice of language and culture
 * from the process environment. Most tests are tables of inputs and expected texts run through
 * CultureInfo, GregorianCalendar or LanguageOfLocale. The last tests change environment variables
 * through ScopedEnvironment. The current culture is kept once read, so those tests must call
 * ResetCurrentCulture before a changed variable shows.
 */
#include "platform/locale/CultureInfo.h"
#include "platform/locale/GregorianCalendar.h"
#include "platform/locale/ProcessLocale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using namespace brindo;

namespace {

// Sets environment variables for one test and puts the old values back.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    // A copy would run the restoring destructor a second time.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment()
    {
        for (const auto& [name, value] : _saved) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
        // Both calls come after the variables have changed, because the C library and CultureInfo
        // hold on to what they read earlier.
        tzset();
        CultureInfo::ResetCurrentCulture();
    }

    // A null value removes the variable, while an empty string sets it to empty. The locale test
    // uses both.
    void Set(const std::string& name, const char* value)
    {
        const char* old = std::getenv(name.c_str());
        // The old value is copied into a string before the change, since setenv may invalidate the
        // pointer that getenv returned.
        _saved.emplace_back(name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
        if (value != nullptr) {
            setenv(name.c_str(), value, 1);
        } else {
            unsetenv(name.c_str());
        }
    }

private:
    // An empty optional means that the variable was not set at all, which differs from being set
    // to an empty text.
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

} // namespace

TEST(CultureInfo, CulturesKnowTheirWeekRuleFirstDayAndNumberFormat)
{
    struct Case {
        const char* name;
        CalendarWeekRule rule;
        DayOfWeek firstDay;
        const char* grouped;  // -1234567
        const char* fixed;    // 12.25 with one decimal
        SystemLanguage language;
    };
    // 12.25 lies exactly between 12.2 and 12.3 and is rounded away from zero. The last row is the
    // invariant culture, named by the empty string, which formats like en-US but maps to no
    // language.
    const Case cases[] = {
        {"en-US", CalendarWeekRule::FirstDay, DayOfWeek::Sunday, "-1,234,567", "12.3", SystemLanguage::English},
        {"ko-KR", CalendarWeekRule::FirstDay, DayOfWeek::Sunday, "-1,234,567", "12.3", SystemLanguage::Korean},
        {"zh-CN", CalendarWeekRule::FirstDay, DayOfWeek::Monday, "-1,234,567", "12.3",
         SystemLanguage::ChineseSimplified},
        {"ja-JP", CalendarWeekRule::FirstDay, DayOfWeek::Sunday, "-1,234,567", "12.3", SystemLanguage::Japanese},
        {"es-ES", CalendarWeekRule::FirstFourDayWeek, DayOfWeek::Monday, "-1.234.567", "12,3", SystemLanguage::Spanish},
        {"pt-BR", CalendarWeekRule::FirstDay, DayOfWeek::Sunday, "-1.234.567", "12,3", SystemLanguage::Portuguese},
        {"vi-VN", CalendarWeekRule::FirstDay, DayOfWeek::Monday, "-1.234.567", "12,3", SystemLanguage::Vietnamese},
        {"id-ID", CalendarWeekRule::FirstDay, DayOfWeek::Sunday, "-1.234.567", "12,3", SystemLanguage::Indonesian},
        {"de-DE", CalendarWeekRule::FirstFourDayWeek, DayOfWeek::Monday, "-1.234.567", "12,3", SystemLanguage::Other},
        // Without a region, the week of the language's likely one.
        {"de", CalendarWeekRule::FirstFourDayWeek, DayOfWeek::Monday, "-1.234.567", "12,3", SystemLanguage::Other},
        // French data groups with a narrow no-break space; the game writes the no-break space.
        {"fr-FR", CalendarWeekRule::FirstFourDayWeek, DayOfWeek::Monday, "-1\u00A0234\u00A0567", "12,3",
         SystemLanguage::Other},
        {"", CalendarWeekRule::FirstDay, DayOfWeek::Sunday, "-1,234,567", "12.3", SystemLanguage::Other},
    };
    for (const Case& c : cases) {
        const CultureInfo culture(c.name);
        EXPECT_EQ(culture.calendarWeekRule(), c.rule) << c.name;
        EXPECT_EQ(culture.firstDayOfWeek(), c.firstDay) << c.name;
        EXPECT_EQ(culture.FormatN0(-1234567), c.grouped) << c.name;
        EXPECT_EQ(culture.FormatFixed(12.25, 1), c.fixed) << c.name;
        EXPECT_EQ(LanguageOfLocale(c.name), c.language) << c.name;
    }
}

TEST(CultureInfo, N0GroupsEveryThousandAndKeepsLatinDigits)
{
    // Spanish data would leave four-digit numbers ungrouped; N0 groups them too.
    EXPECT_EQ(CultureInfo("es-ES").FormatN0(1234), "1.234");
    EXPECT_EQ(CultureInfo("en-US").FormatN0(999), "999");
    EXPECT_EQ(CultureInfo("en-US").FormatN0(0), "0");
    // Arabic locale data may use other digits and separators; the expected text has Latin digits
    // and commas.
    EXPECT_EQ(CultureInfo("ar-EG").FormatN0(12345), "12,345");
    // This value has 19 digits, more than a double can hold, so the text is right only if the
    // number stays an integer throughout.
    EXPECT_EQ(CultureInfo::InvariantCulture().FormatN0(INT64_MAX), "9,223,372,036,854,775,807");
}

TEST(CultureInfo, FixedDecimalsRoundHalfAwayFromZero)
{
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // The double nearest 1.005 lies slightly below it, as does the one nearest 0.15, yet both
    // round up: the decimal text counts and not the exact binary value. 9.96 carries into a new
    // digit, -0.04 loses its sign on becoming zero, and 1e20 is beyond the range of a 64-bit
    // integer.
    const Case cases[] = {
        {12.25, 1, "12.3"}, {0.15, 1, "0.2"},     {-2.35, 1, "-2.4"},  {9.96, 1, "10.0"},
        {297.5, 1, "297.5"}, {0, 1, "0.0"},       {-0.04, 1, "0.0"},   {2.5, 0, "3"},
        {1.005, 2, "1.01"},  {0.06, 1, "0.1"},    {0.004, 1, "0.0"},   {123456.78, 1, "123456.8"},
        {1e20, 1, "100000000000000000000.0"},     {static_cast<double>(12.35f), 1, "12.4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CultureInfo::InvariantCulture().FormatFixed(c.value, c.decimals), c.text) << c.value;
    }
}

// A template so that each value keeps its own type: float and double give different texts for the
// same number, as 1e7 shows below.
template <typename Value>
struct GeneralCase {
    const char* culture;
    Value value;
    const char* text;
};

TEST(CultureInfo, GeneralFormatIsTheShortestTextThatReadsBackTheSameValue)
{
    // Size alone does not decide on the exponent: 1e7f is written 1E+07, while the larger
    // 12345678.f is written in full. At the small end 0.0001 stays plain and 1e-5 does not. The
    // exponent has a sign and at least two digits, negative zero loses its sign, and no thousands
    // are grouped, as -1234,5 shows for French.
    const GeneralCase<float> floats[] = {
        {"en-US", 5.5f, "5.5"},          {"en-US", 0.1f, "0.1"},           {"en-US", 1e7f, "1E+07"},
        {"en-US", 1234567.f, "1234567"}, {"en-US", 12345678.f, "12345678"}, {"en-US", 123456789.f, "1.2345679E+08"},
        {"en-US", 0.0001f, "0.0001"},    {"en-US", 1e-5f, "1E-05"},         {"en-US", -2.5e-7f, "-2.5E-07"},
        {"en-US", 3e38f, "3E+38"},       {"en-US", -0.f, "0"},              {"en-US", -60.f, "-60"},
        {"de-DE", 5.5f, "5,5"},          {"de-DE", 1.5e-5f, "1,5E-05"},     {"fr-FR", -1234.5f, "-1234,5"},
        {"", 297.5f, "297.5"},
    };
    for (const auto& c : floats) EXPECT_EQ(CultureInfo(c.culture).FormatGeneral(c.value), c.text) << c.value;
    // As a double, 1e7 is written in full and the exponent appears at 1e15. The sum 0.1 + 0.2
    // needs 17 digits to read back as the same value and not as 0.3.
    const GeneralCase<double> doubles[] = {
        {"en-US", 1e7, "10000000"},  {"en-US", 1e15, "1E+15"},      {"en-US", 123456789012345.0, "123456789012345"},
        {"en-US", 0.1 + 0.2, "0.30000000000000004"},                {"en-US", 1e-300, "1E-300"},
        {"de-DE", 12.5, "12,5"},     {"en-US", 0.5, "0.5"},
    };
    for (const auto& c : doubles) EXPECT_EQ(CultureInfo(c.culture).FormatGeneral(c.value), c.text) << c.value;
}

TEST(CultureInfo, FixedDecimalsOfAFloatRoundItsShortestText)
{
    struct Case {
        const char* culture;
        float value;
        int decimals;
        const char* text;
    };
    // 9.95f is really about 9.9499998, so rounding the stored value would give 9.9. Rounding its
    // shortest text, 9.95, gives 10.0. 1e7f is written in full here, although the general format
    // gives it an exponent.
    const Case cases[] = {
        {"en-US", 9.95f, 1, "10.0"}, {"en-US", 0.05f, 1, "0.1"}, {"en-US", 1.005f, 2, "1.01"},
        {"en-US", 2.5f, 0, "3"},     {"de-DE", 9.95f, 1, "10,0"}, {"en-US", 1e7f, 1, "10000000.0"},
    };
    for (const Case& c : cases) EXPECT_EQ(CultureInfo(c.culture).FormatFixed(c.value, c.decimals), c.text) << c.value;
}

TEST(GregorianCalendar, WeekNumbersAcrossYearBoundaries)
{
    // The columns pair a week rule with a first day: first day with Sunday, first four-day week
    // with Monday, then first full week with Sunday and with Monday.
    struct Case {
        DateTime date;
        int sundayFirstDay;         // en-US, ko-KR, ja-JP
        int mondayFourDayWeek;      // de-DE
        int sundayFullWeek;
        int mondayFullWeek;
    };
    // 2010 began on a Friday. With Sunday weeks counted from January 1, that day is week 1 and
    // Sunday the 3rd starts week 2. The Monday week holding it has only three days in 2010, so the
    // four-day rule still counts it as week 53 of 2009. Full weeks begin on the 3rd or the 4th,
    // and the days before them carry the old year's number, 52.
    const Case cases[] = {
        {DateTime::Date(2007, 12, 31), 53, 53, 52, 53}, {DateTime::Date(2008, 1, 1), 1, 1, 52, 53},
        {DateTime::Date(2008, 12, 29), 53, 53, 52, 52}, {DateTime::Date(2009, 12, 31), 53, 53, 52, 52},
        {DateTime::Date(2010, 1, 1), 1, 53, 52, 52},    {DateTime::Date(2010, 1, 3), 2, 53, 1, 52},
        {DateTime::Date(2010, 1, 4), 2, 1, 1, 1},       {DateTime::Date(2021, 1, 3), 2, 53, 1, 52},
        {DateTime::Date(2022, 1, 1), 1, 52, 52, 52},    {DateTime::Date(2022, 1, 2), 2, 52, 1, 52},
        {DateTime::Date(2022, 12, 31), 53, 52, 52, 52}, {DateTime::Date(2000, 12, 31), 54, 52, 53, 52},
        {DateTime::Date(2023, 12, 31), 53, 52, 53, 52}, {DateTime::Date(2024, 1, 1), 1, 1, 53, 1},
        {DateTime::Date(2024, 12, 31), 53, 53, 52, 53}, {DateTime::Date(2026, 6, 15), 25, 25, 24, 24},
    };
    // Late December days keep counting in the old year even when ISO 8601 puts them in week 1 of
    // the next: Monday 2008-12-29 is 53 under the four-day rule. Week 54 occurs on 2000-12-31,
    // because that leap year began on a Saturday, which was a week of its own.
    for (const Case& c : cases) {
        const DateTime& d = c.date;
        const std::string label = std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
        EXPECT_EQ(GregorianCalendar::GetWeekOfYear(d, CalendarWeekRule::FirstDay, DayOfWeek::Sunday), c.sundayFirstDay)
            << label;
        EXPECT_EQ(GregorianCalendar::GetWeekOfYear(d, CalendarWeekRule::FirstFourDayWeek, DayOfWeek::Monday),
                  c.mondayFourDayWeek)
            << label;
        EXPECT_EQ(GregorianCalendar::GetWeekOfYear(d, CalendarWeekRule::FirstFullWeek, DayOfWeek::Sunday),
                  c.sundayFullWeek)
            << label;
        EXPECT_EQ(GregorianCalendar::GetWeekOfYear(d, CalendarWeekRule::FirstFullWeek, DayOfWeek::Monday),
                  c.mondayFullWeek)
            << label;
    }
    // Without explicit arguments the culture's own rule and first day apply, so the same date
    // falls in different weeks.
    EXPECT_EQ(CultureInfo("de-DE").GetWeekOfYear(DateTime::Date(2010, 1, 1)), 53);
    EXPECT_EQ(CultureInfo("en-US").GetWeekOfYear(DateTime::Date(2010, 1, 1)), 1);
}

TEST(ProcessLocale, LocaleNamesMapToTheGamesLanguages)
{
    struct Case {
        const char* name;
        SystemLanguage language;
    };
    // Chinese counts as simplified through the Hans script or the regions CN and SG. An explicit
    // Hant wins over the region CN, and zh alone is not enough. The code in is the older one for
    // Indonesian. Encoding suffixes such as .UTF-8 and .eucJP do not affect the match.
    const Case cases[] = {
        {"ko_KR.UTF-8", SystemLanguage::Korean},          {"en_GB", SystemLanguage::English},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified}, {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh-Hans", SystemLanguage::ChineseSimplified},   {"zh_TW.UTF-8", SystemLanguage::Other},
        {"zh_HK", SystemLanguage::Other},                 {"zh-Hant-CN", SystemLanguage::Other},
        {"zh", SystemLanguage::Other},                    {"ja_JP.eucJP", SystemLanguage::Japanese},
        {"es_MX", SystemLanguage::Spanish},               {"pt_BR.UTF-8", SystemLanguage::Portuguese},
        {"vi_VN", SystemLanguage::Vietnamese},            {"id_ID", SystemLanguage::Indonesian},
        {"in_ID", SystemLanguage::Indonesian},            {"fr_FR.UTF-8@euro", SystemLanguage::Other},
        {"C.UTF-8", SystemLanguage::Other},               {"POSIX", SystemLanguage::Other},
        {"", SystemLanguage::Other},
    };
    for (const Case& c : cases) EXPECT_EQ(LanguageOfLocale(c.name), c.language) << c.name;
}

TEST(ProcessLocale, TheCurrentCultureAndLanguageComeFromTheEnvironment)
{
    ScopedEnvironment environment;
    environment.Set("LC_ALL", nullptr);
    // An empty variable counts as unset, so with LC_ALL removed the search goes on to LANG.
    environment.Set("LC_MESSAGES", "");
    environment.Set("LANG", "ko_KR.UTF-8");
    CultureInfo::ResetCurrentCulture();
    EXPECT_EQ(ProcessLocale::Name(), "ko-KR");
    EXPECT_EQ(ProcessLocale::Language(), SystemLanguage::Korean);
    EXPECT_EQ(CultureInfo::CurrentCulture().name(), "ko-KR");
    EXPECT_EQ(CultureInfo::CurrentCulture().FormatN0(12345), "12,345");

    environment.Set("LC_ALL", "de_DE.UTF-8");
    // ProcessLocale sees the new LC_ALL at once, and it takes priority over LANG, which is still
    // Korean.
    EXPECT_EQ(ProcessLocale::Language(), SystemLanguage::Other);
    EXPECT_EQ(CultureInfo::CurrentCulture().name(), "ko-KR");  // kept until reset
    CultureInfo::ResetCurrentCulture();
    EXPECT_EQ(CultureInfo::CurrentCulture().calendarWeekRule(), CalendarWeekRule::FirstFourDayWeek);

    // A culture set by hand replaces the one taken from the environment until the next reset, even
    // though LC_ALL still says German.
    CultureInfo::SetCurrentCulture(CultureInfo("ja-JP"));
    EXPECT_EQ(CultureInfo::CurrentCulture().name(), "ja-JP");
    environment.Set("LC_ALL", "C");
    CultureInfo::ResetCurrentCulture();
    // The C locale gives the invariant culture, whose name is empty.
    EXPECT_EQ(CultureInfo::CurrentCulture().name(), "");
}

TEST(DateTime, LocalTimeFollowsTheProcessTimeZone)
{
    ScopedEnvironment environment;
    // In POSIX notation the offset is what must be added to local time to reach UTC, so KST-9 is
    // nine hours ahead of it. 15:00 UTC on December 31 therefore becomes midnight on January 1.
    environment.Set("TZ", "KST-9");
    // Makes the C library take up the new TZ before any local conversion.
    tzset();
    const std::int64_t moment = 1'704'034'800'123;  // 2023-12-31 15:00:00.123 UTC
    const DateTime local = DateTime::FromUnixMilliseconds(moment, TimeKind::Local);
    EXPECT_EQ(local, (DateTime{2024, 1, 1, 0, 0, 0, 123}));
    EXPECT_EQ(local.ToUnixMilliseconds(TimeKind::Local), moment);
    const DateTime utc = DateTime::FromUnixMilliseconds(moment, TimeKind::Utc);
    EXPECT_EQ(utc, (DateTime{2023, 12, 31, 15, 0, 0, 123}));
    EXPECT_EQ(utc.ToUnixMilliseconds(TimeKind::Utc), moment);
    // Times before 1970 must round down: -1 ms is the last millisecond of 1969 and not a negative
    // part of the first second of 1970.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(-1, TimeKind::Utc), (DateTime{1969, 12, 31, 23, 59, 59, 999}));

    EXPECT_EQ(local.dayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(utc.dayOfYear(), 365);
    // 2024 is a leap year, so its last day is number 366, against 365 for 2023 above.
    EXPECT_EQ(DateTime::Date(2024, 12, 31).dayOfYear(), 366);
    EXPECT_EQ(DateTime::Date(2024, 2, 28).AddDays(1), DateTime::Date(2024, 2, 29));
    EXPECT_EQ(DateTime::Date(2024, 1, 1).AddDays(-1), DateTime::Date(2023, 12, 31));
}
