/*
 * Implements game-wide helpers that keep no state of their own: draws use the shared Random source
 * and pausing sets the global time scale. The text checks first turn UTF-8 into whole code points
 * with DecodeUtf8, because a character outside ASCII spans several bytes. Version and date parsing
 * both go through ParseDigits, which throws on anything but plain digits.
 */
#include "util/Util.h"

#include "platform/core/Math.h"
#include "platform/engine/Time.h"
#include "toolkit/Log.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <numeric>
#include <vector>

namespace brindo {
namespace {

constexpr const char* TAG = "Util";
constexpr float PAUSED_TIME_SCALE = 0.00001f;

constexpr std::u32string_view SPECIAL_CHARACTERS =
    U" \\|~`!#$%&*+/()=?\u00BB\u00AB@\u00A3\u00A7\u20AC{}.-;'<>_,";

// Decodes UTF-8; a malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string decoded;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the length: 0xE3 is 1110 0011, so 3. Zero marks a
        // byte that cannot start a character, such as a continuation byte.
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            decoded += U'\uFFFD';
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits, 0x0F for length 3. E3 84 B1 gives 3, then 0xC4,
        // then 0x3131.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = valid && (next & 0xC0) == 0x80;
            point = (point << 6) | (next & 0x3F);
        }
        decoded += valid ? point : U'\uFFFD';
        // Step one byte past a broken sequence, so a good character right after the bad lead is
        // still read.
        i += valid ? static_cast<std::size_t>(length) : 1;
    }
    return decoded;
}

// Rounds toward minus infinity, where int division rounds toward zero: -7 by 5 gives -2, not -1.
int FloorDivide(int value, int unit)
{
    return static_cast<int>(std::floor(static_cast<double>(value) / static_cast<double>(unit)));
}

// The integer at text[at, at + length), or an ArgumentException naming the whole text.
int ParseDigits(std::string_view text, std::size_t at, std::size_t length, std::string_view whole)
{
    int value = 0;
    const char* first = text.data() + at;
    const auto parsed = std::from_chars(first, first + length, value);
    // An empty stretch or a value beyond int sets ec; that test comes first, so *first is not read
    // for an empty stretch. from_chars accepts a minus, hence the sign test.
    if (parsed.ec != std::errc{} || parsed.ptr != first + length || *first == '-' || *first == '+') {
        throw ArgumentException("Not a number in \"" + std::string(whole) + "\"");
    }
    return value;
}

std::vector<int> SplitVersion(std::string_view version)
{
    std::vector<int> parts;
    std::size_t start = 0;
    for (;;) {
        // The last part has no dot after it: npos is cut to the text's size, which ends the loop.
        const std::size_t dot = std::min(version.find('.', start), version.size());
        parts.push_back(ParseDigits(version, start, dot - start, version));
        if (dot == version.size()) return parts;
        start = dot + 1;
    }
}

std::string CodePointText(char32_t point)
{
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "U+%04X", static_cast<unsigned>(point));
    return text.data();
}

} // namespace

void Util::PauseTime() { Time::SetTimeScale(PAUSED_TIME_SCALE); }

void Util::ResumeTime() { Time::SetTimeScale(1.0f); }

int Util::RandomRange(int min, int max) { return Random::Range(min, max); }

float Util::RandomRange(float min, float max) { return Random::Range(min, max); }

// With min 3, max 17 and unit 5 the draw is from 0 to 2, so the result is 0, 5 or 10; it can lie
// below min.
int Util::RandomRange(int min, int max, int unit)
{
    if (unit < 1) throw ArgumentException("RandomRange needs a unit of at least 1");
    return Random::Range(FloorDivide(min, unit), FloorDivide(max, unit)) * unit;
}

bool Util::RandomBool(int unit) { return Random::Range(0, unit) % 2 == 0; }

bool Util::RandomPercentage(float percent) { return static_cast<float>(Random::Range(0, 100)) < percent; }

bool Util::RandomBoolValue(int value, int unit) { return Random::Range(0, unit) < value; }

int Util::RandomPercentageList(std::span<const int> weights)
{
    const float draw = Random::Value() * static_cast<float>(Sum(weights));
    float running = 0;
    for (std::size_t index = 0; index < weights.size(); ++index) {
        running += static_cast<float>(weights[index]);
        // Weights 50, 30, 20 and a draw of 65: 50 fails, 80 passes, so index 1. The strict
        // comparison keeps a leading weight of 0 from winning on a draw of 0.
        if (running > draw) return static_cast<int>(index);
    }
    return 0;
}

int Util::RandomPerTenThousandSignList(std::span<const int> weights)
{
    // Hundredths of a percent scale every weight alike, which leaves the pick unchanged.
    return RandomPercentageList(weights);
}

int Util::FloatToInt(float value) { return Mathf::FloorToInt(value); }

int Util::Sum(std::span<const int> values) { return std::accumulate(values.begin(), values.end(), 0); }

float Util::Sum(std::span<const float> values) { return std::accumulate(values.begin(), values.end(), 0.0f); }

std::string Util::PercentValueToString(float value) { return std::to_string(FloatToInt(value)); }

std::chrono::local_time<std::chrono::milliseconds> Util::UniversalToLocalDateTime(std::string_view text)
{
    using namespace std::chrono;
    // A 0 stands for any digit and the rest must match exactly, so the fixed offsets below are
    // sure to hit digits.
    constexpr std::string_view shape = "0000-00-00T00:00:00.000Z";
    bool shaped = text.size() == shape.size();
    for (std::size_t i = 0; shaped && i < shape.size(); ++i) {
        shaped = shape[i] == '0' ? text[i] >= '0' && text[i] <= '9' : text[i] == shape[i];
    }
    if (!shaped) throw ArgumentException("Not a universal date and time: \"" + std::string(text) + "\"");
    const year_month_day date{year{ParseDigits(text, 0, 4, text)}, month{static_cast<unsigned>(ParseDigits(text, 5, 2, text))},
                              day{static_cast<unsigned>(ParseDigits(text, 8, 2, text))}};
    const int hour = ParseDigits(text, 11, 2, text);
    const int minute = ParseDigits(text, 14, 2, text);
    const int second = ParseDigits(text, 17, 2, text);
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) {
        throw ArgumentException("Not a universal date and time: \"" + std::string(text) + "\"");
    }
    const sys_time<milliseconds> universal = sys_days{date} + hours{hour} + minutes{minute} + seconds{second} +
                                             milliseconds{ParseDigits(text, 20, 3, text)};
    const std::time_t whole = system_clock::to_time_t(time_point_cast<system_clock::duration>(floor<seconds>(universal)));
    std::tm local{};
    localtime_r(&whole, &local);
    // The offset is the one in force at that moment, daylight saving included. At +9 hours,
    // 23:30:00.250 becomes 08:30:00.250 the next day.
    return local_time<milliseconds>{universal.time_since_epoch() + seconds{local.tm_gmtoff}};
}

std::string Util::CombineTextWithColorCode(std::string_view code, std::string_view text)
{
    return "<color=#" + std::string(code) + ">" + std::string(text) + "</color>";
}

bool Util::CheckHangul(std::string_view text)
{
    // Finished syllables such as U+AC00 lie outside the range and pass; empty text gives true.
    for (const char32_t point : DecodeUtf8(text)) {
        Log::Verbose(TAG, CodePointText(point));
        if (point >= 0x3130 && point <= 0x318F) return false;
    }
    return true;
}

bool Util::ExistSpecialChar(std::string_view text)
{
    const std::u32string decoded = DecodeUtf8(text);
    return std::ranges::any_of(decoded, [](char32_t point) {
        return SPECIAL_CHARACTERS.find(point) != std::u32string_view::npos;
    });
}

bool Util::CheckVersion(std::string_view app, std::string_view market)
{
    // Both texts are split before any comparison, so a malformed part throws even when an earlier
    // part would decide.
    const std::vector<int> appParts = SplitVersion(app);
    const std::vector<int> marketParts = SplitVersion(market);
    const std::size_t shorter = std::min(appParts.size(), marketParts.size());
    for (std::size_t i = 0; i < shorter; ++i) {
        // Parts compare as numbers: 1.10 is newer than 1.9, since 9 < 10.
        if (appParts[i] != marketParts[i]) return marketParts[i] < appParts[i];
    }
    return false;
}

} // namespace brindo
