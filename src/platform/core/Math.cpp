/*
 * Parses hex colours and converts between Euler angles and quaternions. Euler composes three
 * single-axis rotations, and EulerAngles solves the matrix of that same product, so the order in
 * both must change together.
 */
#include "platform/core/Math.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace brindo {

Color Color::FromHex(const char* hex)
{
    if (hex == nullptr) return White();
    if (*hex == '#') ++hex;
    const std::size_t length = std::strlen(hex);
    if (length != 6 && length != 8) return White();
    char* end = nullptr;
    const unsigned long value = std::strtoul(hex, &end, 16);
    if (end != hex + length) return White();
    // Six digits get an opaque alpha: "FF8000" becomes 0xFF8000FF, so both lengths share the same
    // shifts.
    const unsigned long rgba = length == 6 ? (value << 8) | 0xFFu : value;
    auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFFu) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

namespace {

Quaternion AboutAxis(Vector3 axis, float degrees)
{
    // A unit quaternion stores the sine and cosine of half the angle.
    const float half = degrees * Mathf::Deg2Rad / 2;
    const float s = std::sin(half);
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

float WrapDegrees(float radians)
{
    float degrees = std::fmod(radians * Mathf::Rad2Deg, 360.0f);
    if (degrees < 0) degrees += 360.0f;
    // Adding 360 to a tiny negative angle can round to exactly 360, which must become 0 to stay in
    // range.
    return degrees >= 360.0f ? 0.0f : degrees;
}

} // namespace

Quaternion Quaternion::Euler(Vector3 degrees)
{
    return AboutAxis({0, 1, 0}, degrees.y) * AboutAxis({1, 0, 0}, degrees.x) * AboutAxis({0, 0, 1}, degrees.z);
}

Vector3 Quaternion::EulerAngles() const
{
    // Entries of the rotation matrix Ry * Rx * Rz that pin the three angles.
    const float m12 = 2 * (y * z - w * x);
    const float m02 = 2 * (x * z + w * y);
    const float m22 = 1 - 2 * (x * x + y * y);
    const float m10 = 2 * (x * y + w * z);
    const float m11 = 1 - 2 * (x * x + z * z);
    // Rounding can push the entry just past 1, where asin would return NaN.
    const float pitch = std::asin(Mathf::Clamp(-m12, -1, 1));
    // Here m02, m22, m10 and m11 are all close to zero, so their atan2 results would be mostly
    // rounding noise.
    if (std::fabs(m12) > 0.9999f) {
        // Looking straight up or down: z and y turn about the same axis; put it all in y.
        const float m00 = 1 - 2 * (y * y + z * z);
        const float m20 = 2 * (x * z - w * y);
        return {WrapDegrees(pitch), WrapDegrees(std::atan2(-m20, m00)), 0};
    }
    return {WrapDegrees(pitch), WrapDegrees(std::atan2(m02, m22)), WrapDegrees(std::atan2(m10, m11))};
}

} // namespace brindo
