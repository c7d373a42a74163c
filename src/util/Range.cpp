/*
 * Gives a float interval indexed access, text output and a hash. The two text forms take separate
 * routes: the one without a format goes through FormatNumber and the current culture, the other
 * through FormatInvariant, whose output does not depend on the user's language.
 */
#include "util/Range.h"

#include "platform/locale/CultureInfo.h"
#include "toolkit/Exceptions.h"
#include "util/NumberFormat.h"

#include <charconv>
#include <stdexcept>

namespace brindo {
namespace {

constexpr const char* INVALID_INDEX = "Invalid Range index!";
constexpr int MAX_DECIMALS = 20;

// One number in an invariant-culture number format ("F2", "G", "").
std::string FormatInvariant(float value, std::string_view format)
{
    const CultureInfo& invariant = CultureInfo::InvariantCulture();
    if (format.empty() || format == "G" || format == "g") return invariant.FormatGeneral(value);
    if (format[0] != 'F' && format[0] != 'f') throw ArgumentException("Unsupported number format: " + std::string(format));
    // A bare "F" keeps these two decimals: 0.5 becomes "0.50".
    int decimals = 2;
    const std::string_view digits = format.substr(1);
    if (!digits.empty()) {
        const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), decimals);
        // The number must use up all remaining characters and lie in 0 to 20, so "F2x", "F-1" and
        // "F21" all throw.
        if (parsed.ec != std::errc{} || parsed.ptr != digits.data() + digits.size() || decimals < 0 ||
            decimals > MAX_DECIMALS) {
            throw ArgumentException("Unsupported number format: " + std::string(format));
        }
    }
    return invariant.FormatFixed(value, decimals);
}

} // namespace

float& Range::operator[](int index)
{
    if (index == 0) return min;
    if (index == 1) return max;
    throw std::out_of_range(INVALID_INDEX);
}

// The cast only reuses the index check above; the element is read and returned by value, so
// nothing is written.
float Range::operator[](int index) const { return const_cast<Range&>(*this)[index]; }

void Range::Set(float newMin, float newMax)
{
    min = newMin;
    max = newMax;
}

std::string Range::ToString() const
{
    return "(" + FormatNumber("{0:F1}", min) + ", " + FormatNumber("{0:F1}", max) + ")";
}

std::string Range::ToString(std::string_view format) const
{
    return "(" + FormatInvariant(min, format) + ", " + FormatInvariant(max, format) + ")";
}

std::size_t Range::GetHashCode() const
{
    const std::hash<float> hash;
    // The shift makes the order of the ends count; a bare xor would give (1, 2) and (2, 1) the
    // same hash.
    return hash(min) ^ (hash(max) << 2);
}

} // namespace brindo
