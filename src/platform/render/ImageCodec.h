// ImageCodec: PNG bytes to and from plain 8-bit RGBA pixels, and those
// pixels as a sprite, for pictures that arrive at run time (downloaded icons).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brindo {

class Sprite;

// Rows top to bottom, four bytes (R, G, B, A) per pixel.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    [[nodiscard]] bool IsEmpty() const { return width <= 0 || height <= 0; }
};

class ImageCodec {
public:
    // The decoded picture (PNG, JPEG...); absent when the bytes are no picture.
    [[nodiscard]] static std::optional<RgbaImage> Decode(std::string_view bytes);
    // The picture as PNG bytes; empty when it could not be encoded.
    [[nodiscard]] static std::string EncodePng(const RgbaImage& image);
    // A bitmap sprite of the picture.
    [[nodiscard]] static std::shared_ptr<Sprite> ToSprite(const std::string& name, const RgbaImage& image);
};

} // namespace brindo
