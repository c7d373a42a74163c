// Language and country codes from the process locale.
#include "services/DetecteISOCode.h"

#include "platform/locale/ProcessLocale.h"
#include "toolkit/Log.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace brindo {
namespace {

constexpr const char* TAG = "DetecteISOCode";

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool IsRegion(std::string_view subtag)
{
    const auto all = [&](int (*test)(int)) {
        return std::all_of(subtag.begin(), subtag.end(), [&](unsigned char c) { return test(c) != 0; });
    };
    return (subtag.size() == 2 && all(std::isalpha)) || (subtag.size() == 3 && all(std::isdigit));
}

// The region subtag of a culture name ("ko-KR" → "KR", "zh-Hans-CN" → "CN").
std::string RegionOf(std::string_view culture)
{
    std::size_t start = culture.find('-');
    while (start != std::string_view::npos) {
        const std::size_t end = culture.find('-', start + 1);
        const std::string_view subtag = culture.substr(start + 1, end - start - 1);
        if (IsRegion(subtag)) return std::string(subtag);
        start = end;
    }
    return {};
}

} // namespace

std::string DetecteISOCode::GetLanguageCode()
{
    const std::string culture = ProcessLocale::Name();
    const std::string language = culture.substr(0, culture.find('-'));
    Log::Debug(TAG, "Android lang: " + language);
    return language;
}

std::string DetecteISOCode::GetSimCountryCode()
{
    const std::string country;
    Log::Debug(TAG, "Android U-SIM Country: " + country);
    return country;
}

std::string DetecteISOCode::GetCountryCode()
{
    if (std::string sim = GetSimCountryCode(); !sim.empty()) return sim;
    const std::string country = Lower(RegionOf(ProcessLocale::Name()));
    Log::Debug(TAG, "Android Country: " + country);
    return country;
}

} // namespace brindo
