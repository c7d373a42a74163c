// RenderTexture: a picture whose pixels change while it is shown (a video's
// frames). Code on the frame thread writes whole frames; the renderer keeps
// one streaming texture per render texture and uploads the pixels when they
// have changed since it last drew them.
#pragma once

#include "platform/render/ImageCodec.h"

#include <array>
#include <cstdint>

namespace brindo {

class RenderTexture {
public:
    // Starts fully transparent.
    RenderTexture(int width, int height);
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    [[nodiscard]] int width() const { return _pixels.width; }
    [[nodiscard]] int height() const { return _pixels.height; }
    // Unique for the life of the process.
    [[nodiscard]] std::uint64_t id() const { return _id; }
    // Raised by every write.
    [[nodiscard]] std::uint64_t version() const { return _version; }
    [[nodiscard]] const RgbaImage& pixels() const { return _pixels; }
    [[nodiscard]] std::array<std::uint8_t, 4> Pixel(int x, int y) const;

    // Replaces the pixels; false (nothing changes) when the frame has another size.
    bool Write(const RgbaImage& frame);

private:
    std::uint64_t _id;
    std::uint64_t _version = 0;
    RgbaImage _pixels;
};

} // namespace brindo
