/*
 * Computes each picture purely from its frame number, so frames can be painted in any order and
 * nothing is carried from one to the next. Paint turns the number into seconds and derives the
 * die's centre, angle and face from that. It then visits each pixel, works out the background
 * colour, maps the pixel back into the die's own square and overrides the colour if it lands on
 * the face or a pip.
 */
#include "FramePainter.h"

#include <array>
#include <algorithm>
#include <cmath>

namespace videogen {
namespace {

constexpr double PI = 3.14159265358979323846;

// Pip centres of each face on a unit die (0..1 both ways).
const std::array<std::vector<std::array<double, 2>>, 6> PIPS = {{
    {{0.5, 0.5}},
    {{0.28, 0.28}, {0.72, 0.72}},
    {{0.28, 0.28}, {0.5, 0.5}, {0.72, 0.72}},
    {{0.28, 0.28}, {0.72, 0.28}, {0.28, 0.72}, {0.72, 0.72}},
    {{0.28, 0.28}, {0.72, 0.28}, {0.5, 0.5}, {0.28, 0.72}, {0.72, 0.72}},
    {{0.28, 0.25}, {0.72, 0.25}, {0.28, 0.5}, {0.72, 0.5}, {0.28, 0.75}, {0.72, 0.75}},
}};

// Clamping comes before the narrowing, so a value outside 0 to 255 saturates instead of wrapping
// round.
std::uint8_t Channel(double value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 255.0))); }

} // namespace

FramePainter::FramePainter(int width, int height, int framesPerSecond)
    : _width(width), _height(height), _framesPerSecond(framesPerSecond)
{
}

std::vector<std::uint8_t> FramePainter::Paint(int frame) const
{
    // Every motion below fits a whole number of times into three seconds, so a clip of that length
    // loops.
    const double t = static_cast<double>(frame) / _framesPerSecond;
    const double size = _width * 0.42;
    // The die crosses from left to right and back once every three seconds, bouncing.
    const double cx = _width * (0.5 + 0.3 * std::sin(2 * PI * t / 3));
    // The absolute value turns each sine period into two hops a second. At height 256 the centre
    // moves between about 141 and 90.
    const double cy = _height * 0.55 - std::fabs(std::sin(2 * PI * t)) * _height * 0.2;
    const double angle = 2 * PI * t / 1.5;
    // At 1.25 seconds the index is 2, the face with three pips. The frame number must not be
    // negative, or the index could be too.
    const auto& pips = PIPS[static_cast<std::size_t>(static_cast<int>(t * 2) % 6)];
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(_width * _height) * 3);
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const double shade = static_cast<double>(y) / _height;
            double r = 190 + 50 * std::sin(2 * PI * (t / 3)) - 60 * shade;
            double g = 90 + 40 * std::sin(2 * PI * (t / 3 + 0.33)) + 40 * shade;
            double b = 70 + 60 * std::sin(2 * PI * (t / 3 + 0.66)) + 30 * shade;
            // Into the die's own coordinates (0..1 inside it).
            const double dx = x - cx;
            const double dy = y - cy;
            // Rotates the offset back by the die's angle. Adding 0.5 puts the centre in the
            // middle: with angle 0, a pixel half a side to the right has u = 1, the edge.
            const double u = (dx * std::cos(angle) + dy * std::sin(angle)) / size + 0.5;
            const double v = (-dx * std::sin(angle) + dy * std::cos(angle)) / size + 0.5;
            if (u >= 0 && u <= 1 && v >= 0 && v <= 1) {
                r = 250;
                g = 246;
                b = 236;
                for (const auto& pip : pips) {
                    if (std::hypot(u - pip[0], v - pip[1]) < 0.1) r = g = b = 40;
                }
            }
            std::uint8_t* at = &rgb[static_cast<std::size_t>(y * _width + x) * 3];
            at[0] = Channel(r);
            at[1] = Channel(g);
            at[2] = Channel(b);
        }
    }
    return rgb;
}

} // namespace videogen
