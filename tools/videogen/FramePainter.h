// FramePainter: the promotional video's pictures — a die that tumbles across
// a background whose colour drifts, its face changing twice a second. Frame
// n of the same size is always the same picture.
#pragma once

#include <cstdint>
#include <vector>

namespace videogen {

class FramePainter {
public:
    FramePainter(int width, int height, int framesPerSecond);

    // RGB, three bytes a pixel, rows top to bottom.
    [[nodiscard]] std::vector<std::uint8_t> Paint(int frame) const;

private:
    int _width;
    int _height;
    int _framesPerSecond;
};

} // namespace videogen
