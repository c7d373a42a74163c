// Value types shared by every layer: vectors, colours, rectangles and the
// float helpers the game's rules and tweens are written with.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

namespace brindo {

// Equality compares the floats exactly, here and in the other types below, so values that differ
// by one rounding step are unequal.
struct Vector2 {
    float x = 0;
    float y = 0;

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
    // Multiplies component by component and is not a dot product: (2, 3) * (4, 5) is (8, 15).
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    friend constexpr bool operator==(Vector2, Vector2) = default;
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }

    [[nodiscard]] float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Scales to length 1, so (3, 4) becomes (0.6, 0.8). A vector of length 1e-5 or less gives zero
    // instead of dividing by almost nothing, so callers must be ready for a zero direction.
    [[nodiscard]] Vector2 Normalized() const
    {
        const float length = Magnitude();
        return length > 1e-5f ? Vector2{x / length, y / length} : Vector2{};
    }
    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
    // Positive y points up, which matches BoundsOf taking the largest y as the top.
    static constexpr Vector2 Up() { return {0, 1}; }
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    // The other constructors suppress the implicit default one, so it is asked for here; the
    // members then start at zero.
    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    // Deliberately not explicit: a Vector2 can be passed wherever a Vector3 is expected and lands
    // on z = 0. The way back needs a call to Xy(), since it drops z.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    friend constexpr bool operator==(Vector3, Vector3) = default;
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }

    [[nodiscard]] constexpr Vector2 Xy() const { return {x, y}; }
    [[nodiscard]] float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
};

struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    friend constexpr bool operator==(Vector4, Vector4) = default;
    static constexpr Vector4 Zero() { return {0, 0, 0, 0}; }
};

// A rotation. Euler angles are in degrees and apply about z, then x, then y.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    // Starting w at 1 makes a default Quaternion the identity; four zeros would not be a rotation.
    float w = 1;

    friend constexpr bool operator==(Quaternion, Quaternion) = default;
    // The product applies b first and then a, so swapping the operands generally gives another
    // rotation.
    friend constexpr Quaternion operator*(Quaternion a, Quaternion b)
    {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    [[nodiscard]] static Quaternion Euler(Vector3 degrees);
    // The angles Euler would build this rotation from, each in [0, 360).
    [[nodiscard]] Vector3 EulerAngles() const;
};

// Starts as opaque white. Channels are nominally 0 to 1, but nothing here clamps them.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    friend constexpr bool operator==(Color, Color) = default;
    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // Transparent black, not transparent white: halfway from here to White(), LerpUnclamped gives
    // (0.5, 0.5, 0.5, 0.5), so the colour channels change along with alpha.
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
    // "#RRGGBB" or "#RRGGBBAA" (the "#" is optional); white when it does not parse.
    static Color FromHex(const char* hex);
};

// A colour of four 8-bit channels.
struct Color32 {
    // The defaults give transparent black, unlike Color, which starts as opaque white.
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend constexpr bool operator==(Color32, Color32) = default;
};

// A corner and a size. The corner is the smallest x and y as long as width and height are not
// negative, which Contains relies on.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(Rect, Rect) = default;
    [[nodiscard]] constexpr float XMax() const { return x + width; }
    [[nodiscard]] constexpr float YMax() const { return y + height; }
    [[nodiscard]] constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] constexpr bool Contains(Vector2 p) const
    {
        // The low edges are inside and the high edges outside, so rectangles that share an edge
        // don't both claim a point on it. {0, 0, 10, 10} holds (0, 0) but not (10, 5), and a
        // rectangle of zero width or height holds nothing.
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
};

// The smallest rectangle holding every point of a non-empty range of points with x and y.
template <typename Points>
constexpr Rect BoundsOf(const Points& points)
{
    // The first point is read before any check, which is why the range must not be empty. Starting
    // from it instead of from zero keeps the origin out of the result: (5, 5) and (8, 9) give {5,
    // 5, 3, 4}.
    auto first = std::begin(points);
    float left = first->x;
    float right = first->x;
    float bottom = first->y;
    float top = first->y;
    for (const auto& point : points) {
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        bottom = std::min(bottom, point.y);
        top = std::max(top, point.y);
    }
    // Points on the right or top edge belong to these bounds, yet Contains answers false for them.
    return {left, bottom, right - left, top - bottom};
}

namespace Mathf {
// The smallest float step the engine treats as "not zero".
inline constexpr float Epsilon = std::numeric_limits<float>::epsilon();
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;

// Expects lo <= hi. A NaN fails both comparisons and comes back unchanged.
constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// Holds t within 0 to 1, so the result stays between the ends: Lerp(10, 20, 1.5) is 20.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// Lets t run past the ends, as an overshooting tween needs: (10, 20, 1.5) gives 25.
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
// Rounds towards negative infinity, where a plain cast drops the fraction: -1.5 gives -2, not -1.
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
// Follows the current rounding mode, by default ties to even: 2.5 gives 2 and 3.5 gives 4.
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
// The tolerance is absolute and does not grow with the values, so it suits comparisons near zero;
// once both values are 1 or more, neighbouring floats already count as different.
inline bool Approximately(float a, float b) { return std::fabs(a - b) < Epsilon; }
constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * Clamp01(t); }
constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
constexpr Color LerpUnclamped(Color a, Color b, float t)
{
    // Alpha is blended like the other channels, and a t outside 0 to 1 can take any of them out of
    // range.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
} // namespace Mathf

} // namespace brindo
