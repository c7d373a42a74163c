/*
 * Keeps a picture's pixels with an id and a version, so that others can notice new pixels without
 * comparing them.
 */
#include "platform/render/RenderTexture.h"

#include <atomic>

namespace brindo {
namespace {

std::uint64_t NextRenderTextureId()
{
    // Starts at 1 because FrameSignature uses 0 for "no stream".
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

} // namespace

RenderTexture::RenderTexture(int width, int height)
    : _id(NextRenderTextureId()),
      _pixels{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height) * 4, 0)}
{
}

std::array<std::uint8_t, 4> RenderTexture::Pixel(int x, int y) const
{
    // Four bytes per pixel, row after row: at width 10, pixel (3, 2) starts at byte 92. The
    // position must lie inside the picture.
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x)) * 4;
    return {_pixels.pixels[at], _pixels.pixels[at + 1], _pixels.pixels[at + 2], _pixels.pixels[at + 3]};
}

bool RenderTexture::Write(const RgbaImage& frame)
{
    if (frame.width != width() || frame.height != height() || frame.pixels.size() != _pixels.pixels.size()) return false;
    _pixels.pixels = frame.pixels;
    ++_version;
    return true;
}

} // namespace brindo
