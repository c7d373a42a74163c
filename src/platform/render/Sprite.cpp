/*
 * Makes sprites from SVG text or decoded pixels and produces new surfaces from them on request. A
 * vector sprite keeps its document text, and each Rasterize call rewrites the root tag for the
 * wanted size and decodes the text again; the other kinds keep one surface and hand out copies.
 * The constructor is private, so sprites come from the factories, and FromSvg and FromBitmap
 * return null when they have nothing to show.
 */
#include "platform/render/Sprite.h"

#include "platform/render/SvgRoot.h"

#include <SDL_image.h>

#include <atomic>
#include <optional>
#include <cstdio>
#include <sstream>
#include <vector>

namespace brindo {
namespace {

constexpr int PLACEHOLDER_CELLS = 4;
constexpr int PLACEHOLDER_CELL_PIXELS = 4;
constexpr int MAX_RASTER_PIXELS = 4096;

std::uint64_t NextSpriteId()
{
    // The atomic counter gives distinct ids even to sprites made on different threads.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// The document with its root resized to width × height and told to stretch,
// so the rasteriser scales each axis on its own.
std::string SvgAtSize(const std::string& text, Vector2 nativeSize, int width, int height)
{
    const std::optional<SvgRootTag> root = FindSvgRootTag(text);
    if (!root) return text;
    const std::size_t begin = root->begin;
    const std::size_t end = root->end;
    // The old values go first because an XML tag may not carry the same attribute twice.
    std::string tag =
        WithoutAttributes(std::string_view(text).substr(begin, end - begin), {"width", "height", "preserveAspectRatio"});
    // Without a viewBox the drawing's coordinates would not scale with the new size, and the
    // picture would be cropped or padded. For a 20 × 10 sprite the added box is "0 0 20.000000
    // 10.000000".
    if (tag.find("viewBox") == std::string::npos) {
        tag += " viewBox=\"0 0 " + std::to_string(nativeSize.x) + " " + std::to_string(nativeSize.y) + "\"";
    }
    tag += " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
           "\" preserveAspectRatio=\"none\"";
    return text.substr(0, begin) + tag + text.substr(end);
}

// The root's data-slice="top right bottom left", or a single value for all four sides.
SpriteBorder ParseSliceAttribute(const std::string& text)
{
    const std::optional<std::string_view> slice = SvgRootAttribute(text, "data-slice");
    if (!slice) return {};
    std::istringstream values{std::string(*slice)};
    std::vector<float> numbers;
    // Reading stops at the first thing that is not a number, so "4 4 x" gives two numbers and, as
    // with any count but one or four, no border.
    for (float value = 0; values >> value;) numbers.push_back(value);
    if (numbers.size() == 1) return {numbers[0], numbers[0], numbers[0], numbers[0]};
    if (numbers.size() != 4) return {};
    // "1 2 3 4" becomes left 4, bottom 3, right 2, top 1.
    return {.left = numbers[3], .bottom = numbers[2], .right = numbers[1], .top = numbers[0]};
}

SurfacePtr DecodeSvg(const std::string& text, int width, int height)
{
    // SDL reads the text in place instead of copying it, so it has to stay alive until the stream
    // is closed.
    SDL_RWops* stream = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (stream == nullptr) return nullptr;
    SurfacePtr surface(IMG_LoadSizedSVG_RW(stream, width, height));
    SDL_RWclose(stream);  // NOTE: the sized loader leaves its stream open
    return surface;
}

SurfacePtr MakeChecker()
{
    const int side = PLACEHOLDER_CELLS * PLACEHOLDER_CELL_PIXELS;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return surface;
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    // The pitch is in bytes and may include padding, so the step between rows is taken from it and
    // not from `side`.
    const int stride = surface->pitch / 4;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Pixel (5, 2) lies in cell (1, 0), whose sum is odd, so it is black; (5, 5) lies in
            // cell (1, 1) and is magenta.
            const bool magenta = ((x / PLACEHOLDER_CELL_PIXELS) + (y / PLACEHOLDER_CELL_PIXELS)) % 2 == 0;
            pixels[y * stride + x] = magenta ? 0xFFFF00FFu : 0xFF000000u;
        }
    }
    return surface;
}

// The size the root gives, else the one the rasteriser finds at the natural size; none when it does not decode.
std::optional<Vector2> NaturalSize(const std::string& text)
{
    if (!FindSvgRootTag(text)) return std::nullopt;
    if (std::optional<Vector2> size = SvgNaturalSize(text)) return size;
    // Decoding is the fallback for roots that give no usable pixel size, such as width="10cm";
    // zeros let the rasteriser choose.
    SurfacePtr natural = DecodeSvg(text, 0, 0);
    if (!natural || natural->w <= 0 || natural->h <= 0) return std::nullopt;
    return Vector2{static_cast<float>(natural->w), static_cast<float>(natural->h)};
}

} // namespace

Sprite::Sprite(std::string path, SpriteKind kind, Vector2 size)
    : _id(NextSpriteId()), _path(std::move(path)), _kind(kind), _size(size)
{
}

std::shared_ptr<Sprite> Sprite::FromSvg(std::string path, std::string svgText)
{
    const std::optional<Vector2> size = NaturalSize(svgText);
    if (!size) return nullptr;
    std::shared_ptr<Sprite> sprite(new Sprite(std::move(path), SpriteKind::Vector, *size));
    sprite->_border = ParseSliceAttribute(svgText);
    // Moved last, since the size and the border are read from the text first.
    sprite->_svgText = std::move(svgText);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromBitmap(std::string path, SurfacePtr pixels)
{
    if (!pixels) return nullptr;
    // Read before `pixels` is moved into the sprite.
    const Vector2 size{static_cast<float>(pixels->w), static_cast<float>(pixels->h)};
    std::shared_ptr<Sprite> sprite(new Sprite(std::move(path), SpriteKind::Bitmap, size));
    sprite->_bitmap = std::move(pixels);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Placeholder(std::string path)
{
    const float side = PLACEHOLDER_CELLS * PLACEHOLDER_CELL_PIXELS;
    std::shared_ptr<Sprite> sprite(new Sprite(std::move(path), SpriteKind::Placeholder, {side, side}));
    sprite->_bitmap = MakeChecker();
    return sprite;
}

SurfacePtr Sprite::Rasterize(int width, int height) const
{
    if (_kind != SpriteKind::Vector) {
        // A copy, so the caller can change or free its surface without touching the one this
        // sprite keeps.
        return _bitmap ? SurfacePtr(SDL_DuplicateSurface(_bitmap.get())) : SurfacePtr();
    }
    // Each side is limited on its own: a request for 0 × 5000 becomes 1 × 4096.
    width = std::clamp(width, 1, MAX_RASTER_PIXELS);
    height = std::clamp(height, 1, MAX_RASTER_PIXELS);
    return DecodeSvg(SvgAtSize(_svgText, _size, width, height), width, height);
}

} // namespace brindo
