#include "util/Range.h"

#include "toolkit/Exceptions.h"

#include <array>
#include <charconv>
#include <stdexcept>

namespace brindo {
namespace {

constexpr const char* INVALID_INDEX = "Invalid Range index!";

// One number in an invariant-culture number format ("F2", "G", "").
std::string FormatNumber(float value, std::string_view format)
{
    std::array<char, 64> buffer{};
    std::to_chars_result written{};
    if (format.empty() || format == "G" || format == "g") {
        written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    } else if (format[0] == 'F' || format[0] == 'f') {
        int digits = 2;
        const std::string_view digitText = format.substr(1);
        if (!digitText.empty()) {
            const auto parsed = std::from_chars(digitText.data(), digitText.data() + digitText.size(), digits);
            if (parsed.ec != std::errc{} || parsed.ptr != digitText.data() + digitText.size() || digits > 20) {
                throw ArgumentException("Unsupported number format: " + std::string(format));
            }
        }
        written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, digits);
    } else {
        throw ArgumentException("Unsupported number format: " + std::string(format));
    }
    return std::string(buffer.data(), written.ptr);
}

} // namespace

float& Range::operator[](int index)
{
    if (index == 0) return min;
    if (index == 1) return max;
    throw std::out_of_range(INVALID_INDEX);
}

float Range::operator[](int index) const { return const_cast<Range&>(*this)[index]; }

void Range::Set(float newMin, float newMax)
{
    min = newMin;
    max = newMax;
}

std::string Range::ToString() const { return ToString("F1"); }

std::string Range::ToString(std::string_view format) const
{
    return "(" + FormatNumber(min, format) + ", " + FormatNumber(max, format) + ")";
}

std::size_t Range::GetHashCode() const
{
    const std::hash<float> hash;
    return hash(min) ^ (hash(max) << 2);
}

} // namespace brindo
