// Sprite: a picture that can be drawn at any size. Vector sprites (SVG) are
// rasterised at the pixel size they are drawn; bitmaps (PNG, JPEG) keep
// their decoded pixels and are scaled; a placeholder marks a sprite that
// could not be loaded. Sprites are immutable once made, except the slice
// border, and are shared by the images and sprite renderers that show them.
#pragma once

#include "platform/core/Math.h"
#include "platform/render/SdlPointers.h"

#include <cstdint>
#include <memory>
#include <string>

namespace brindo {

// Insets of a nine-slice in the sprite's own pixels.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    friend constexpr bool operator==(SpriteBorder, SpriteBorder) = default;
    [[nodiscard]] constexpr bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

enum class SpriteKind { Vector, Bitmap, Placeholder };

class Sprite {
public:
    static constexpr float DEFAULT_PIXELS_PER_UNIT = 100;

    // An SVG document; null when it does not parse. Its root may carry
    // data-slice="top right bottom left" (one value for all four) to give the slice border.
    static std::shared_ptr<Sprite> FromSvg(std::string path, std::string svgText);
    static std::shared_ptr<Sprite> FromBitmap(std::string path, SurfacePtr pixels);
    // The magenta and black checker drawn in place of a sprite that could not be loaded.
    static std::shared_ptr<Sprite> Placeholder(std::string path);

    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    // Unique for the life of the process (cache key; addresses may be reused).
    [[nodiscard]] std::uint64_t id() const { return _id; }
    [[nodiscard]] const std::string& path() const { return _path; }
    [[nodiscard]] SpriteKind kind() const { return _kind; }
    [[nodiscard]] bool IsPlaceholder() const { return _kind == SpriteKind::Placeholder; }
    // Size in the sprite's own pixels (the SVG's width and height).
    [[nodiscard]] Vector2 size() const { return _size; }
    // How many of its pixels make one world unit when a sprite renderer shows it.
    [[nodiscard]] float pixelsPerUnit() const { return DEFAULT_PIXELS_PER_UNIT; }
    [[nodiscard]] SpriteBorder border() const { return _border; }
    void SetBorder(SpriteBorder border) { _border = border; }

    // Bitmaps and placeholders have one raster whatever size they are drawn at.
    [[nodiscard]] bool HasFixedRaster() const { return _kind != SpriteKind::Vector; }
    // A new surface of the picture at width × height pixels (stretched to that
    // aspect); a fixed raster ignores the size.
    [[nodiscard]] SurfacePtr Rasterize(int width, int height) const;

private:
    Sprite(std::string path, SpriteKind kind, Vector2 size);

    std::uint64_t _id;
    std::string _path;
    SpriteKind _kind;
    Vector2 _size;
    SpriteBorder _border;
    std::string _svgText;
    SurfacePtr _bitmap;
};

} // namespace brindo
