/*
 * Draws a premultiplied picture onto a parallelogram by walking target pixels and mapping each one
 * back into the picture. DrawTransformed inverts the quad's two edge vectors into fixed-point
 * steps, Narrow cuts each row to the steps whose samples can meet the picture, Sampler blends four
 * neighbouring texels, and Tint and Over put the result on the target. The arithmetic relies on
 * colour channels not exceeding alpha, which Premultiply establishes and Lerp and Tint preserve.
 */
#include "platform/render/TransformedPicture.h"

#include "platform/render/SdlPointers.h"

#include <algorithm>
#include <cmath>

namespace brindo {
namespace {

constexpr int FRACTION_BITS = 16;
constexpr double FIXED_ONE = 1 << FRACTION_BITS;
constexpr std::uint32_t RED_BLUE = 0x00FF00FF;
constexpr std::uint32_t ALPHA_GREEN = 0xFF00FF00;

// `from` moved towards `to` by weight / 256 (weight 0..256), two channels per multiply.
std::uint32_t Lerp(std::uint32_t from, std::uint32_t to, std::uint32_t weight)
{
    // Each channel gets a 16-bit lane. The two weights add up to 256, so a lane reaches at most
    // 255 * 256 = 65280 and nothing carries into its neighbour. From 0 to 200 at weight 64 gives
    // 50.
    const std::uint32_t stay = 256 - weight;
    const std::uint32_t redBlue = (((from & RED_BLUE) * stay + (to & RED_BLUE) * weight) >> 8) & RED_BLUE;
    // Alpha and green are shifted down before the multiply, so their products already lie in the
    // right place and need only the mask.
    const std::uint32_t alphaGreen = (((from >> 8) & RED_BLUE) * stay + ((to >> 8) & RED_BLUE) * weight) & ALPHA_GREEN;
    return redBlue | alphaGreen;
}

// All four channels times factor / 255 (factor 0..255), rounded.
std::uint32_t Multiply(std::uint32_t pixel, std::uint32_t factor)
{
    auto lanes = [factor](std::uint32_t two) {
        // Divides by 255 without a division: 200 * 128 + 128 = 25728, plus its own upper byte 100
        // is 25828, and >> 8 gives 100. A lane peaks at 65407, so the lanes stay apart.
        const std::uint32_t product = two * factor + 0x00800080;
        return ((product + ((product >> 8) & RED_BLUE)) >> 8) & RED_BLUE;
    };
    return lanes(pixel & RED_BLUE) | (lanes((pixel >> 8) & RED_BLUE) << 8);
}

// An 8-bit factor as a weight of 0..256 (255 becomes 256).
std::uint32_t Weight(std::uint32_t value) { return value + (value >> 7); }

// Multiplies each channel of a premultiplied pixel by the tint: the colour by the tint's
// colour and alpha, the alpha by its alpha.
struct Tint {
    std::uint32_t red;
    std::uint32_t green;
    std::uint32_t blue;
    std::uint32_t alpha;

    // The colour weights include the tint's alpha because the pixel is premultiplied. Red 255 with
    // alpha 128 gives both a weight of 129, so a full red channel and a full alpha both become 128
    // and red does not exceed alpha.
    explicit Tint(SDL_Color color)
        : red(Weight((color.r * color.a + 127) / 255)),
          green(Weight((color.g * color.a + 127) / 255)),
          blue(Weight((color.b * color.a + 127) / 255)),
          alpha(Weight(color.a))
    {
    }

    [[nodiscard]] std::uint32_t Apply(std::uint32_t pixel) const
    {
        auto channel = [pixel](int shift, std::uint32_t weight) {
            return ((((pixel >> shift) & 0xFF) * weight) >> 8) << shift;
        };
        return channel(24, alpha) | channel(16, red) | channel(8, green) | channel(0, blue);
    }
};

// Premultiplied `source` over `target`.
std::uint32_t Over(std::uint32_t source, std::uint32_t target)
{
    const std::uint32_t alpha = source >> 24;
    // The sum cannot overflow a channel: the source's is at most alpha, and the scaled target's at
    // most 255 - alpha.
    return alpha == 255 ? source : source + Multiply(target, 255 - alpha);
}

// The part of the picture the uv rectangle shows, in whole picture pixels.
struct Region {
    int left;
    int top;
    int right;
    int bottom;

    [[nodiscard]] bool Holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// Sorts each pair of fractions, so a mirrored uv rectangle gives the same region; fractions
// outside 0 to 1 are clamped to the picture.
Region RegionOf(UvRect uv, int width, int height)
{
    auto at = [](float fraction, int size) {
        return std::clamp(static_cast<int>(std::lround(fraction * static_cast<float>(size))), 0, size);
    };
    return {at(std::min(uv.u0, uv.u1), width), at(std::min(uv.v0, uv.v1), height),
            at(std::max(uv.u0, uv.u1), width), at(std::max(uv.v0, uv.v1), height)};
}

// Reads the region's pixels bilinearly at fixed-point picture coordinates
// (texel centres at whole numbers); outside the region is transparent.
class Sampler {
public:
    Sampler(const PremultipliedPicture& picture, Region region) : _picture(picture), _region(region) {}

    [[nodiscard]] std::uint32_t At(std::int64_t x, std::int64_t y) const
    {
        // The shift rounds down for negative values too: x = -32768, half a texel left of the
        // first centre, gives column -1 and weight 128, an equal blend of columns -1 and 0.
        const int column = static_cast<int>(x >> FRACTION_BITS);
        const int row = static_cast<int>(y >> FRACTION_BITS);
        const auto across = static_cast<std::uint32_t>((x >> (FRACTION_BITS - 8)) & 0xFF);
        const auto down = static_cast<std::uint32_t>((y >> (FRACTION_BITS - 8)) & 0xFF);
        std::uint32_t topLeft = 0, topRight = 0, bottomLeft = 0, bottomRight = 0;
        // With all four texels inside the region they can be read directly. At its border Texel
        // checks each one and gives 0 outside, so picture pixels next to the region do not leak
        // in.
        if (column >= _region.left && column + 1 < _region.right && row >= _region.top && row + 1 < _region.bottom) {
            const std::uint32_t* top = &_picture.pixels[Index(column, row)];
            const std::uint32_t* bottom = top + _picture.width;
            topLeft = top[0];
            topRight = top[1];
            bottomLeft = bottom[0];
            bottomRight = bottom[1];
        } else {
            topLeft = Texel(column, row);
            topRight = Texel(column + 1, row);
            bottomLeft = Texel(column, row + 1);
            bottomRight = Texel(column + 1, row + 1);
        }
        // Inside a flat area (or a transparent margin) there is nothing to blend.
        if (topLeft == topRight && topLeft == bottomLeft && topLeft == bottomRight) return topLeft;
        return Lerp(Lerp(topLeft, topRight, across), Lerp(bottomLeft, bottomRight, across), down);
    }

    // The fixed-point coordinates at which a sample can see a pixel of the region, inclusive.
    [[nodiscard]] std::int64_t LowestX() const { return static_cast<std::int64_t>(_region.left - 1) << FRACTION_BITS; }
    // At column `right` both texels would lie outside, so the last useful coordinate is one unit
    // below it: a region ending at 10 gives 655359.
    [[nodiscard]] std::int64_t HighestX() const { return (static_cast<std::int64_t>(_region.right) << FRACTION_BITS) - 1; }
    [[nodiscard]] std::int64_t LowestY() const { return static_cast<std::int64_t>(_region.top - 1) << FRACTION_BITS; }
    [[nodiscard]] std::int64_t HighestY() const
    {
        return (static_cast<std::int64_t>(_region.bottom) << FRACTION_BITS) - 1;
    }

private:
    [[nodiscard]] std::size_t Index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(_picture.width) + static_cast<std::size_t>(x);
    }
    [[nodiscard]] std::uint32_t Texel(int x, int y) const { return _region.Holds(x, y) ? _picture.pixels[Index(x, y)] : 0; }

    const PremultipliedPicture& _picture;
    Region _region;
};

// Integer division in C++ rounds towards zero, but Narrow needs it rounded down: -7 / 2 gives -3,
// corrected to -4.
std::int64_t FloorDivide(std::int64_t a, std::int64_t b)
{
    const std::int64_t quotient = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? quotient - 1 : quotient;
}

// Narrows [first, last] to the steps t at which start + t × step lies within [low, high].
void Narrow(std::int64_t start, std::int64_t step, std::int64_t low, std::int64_t high, std::int64_t& first,
            std::int64_t& last)
{
    // A constant coordinate is in range for the whole row or for none of it. An emptied range
    // stays empty in later calls, as `first` only rises and `last` only falls.
    if (step == 0) {
        if (start < low || start > high) last = first - 1;
        return;
    }
    const std::int64_t towardsLow = low - start;
    const std::int64_t towardsHigh = high - start;
    if (step > 0) {
        first = std::max(first, -FloorDivide(-towardsLow, step));
        last = std::min(last, FloorDivide(towardsHigh, step));
    } else {
        // A negative step swaps the two bounds, and negating around FloorDivide rounds up. Start
        // 10, step -3 and range [0, 5] give first 2 and last 3, which reach 4 and 1.
        first = std::max(first, -FloorDivide(-towardsHigh, step));
        last = std::min(last, FloorDivide(towardsLow, step));
    }
}

// The target pixels the corners cover (with a pixel for the filtered edge), within the clip and the target.
SDL_Rect Covered(const std::array<Vector2, 4>& corners, const SDL_Rect& clip, const SDL_Surface& target)
{
    const Rect bounds = BoundsOf(corners);
    // Corners from x = 10.2 to 20.6 give pixels 9 to 21, before clipping.
    SDL_Rect covered{static_cast<int>(std::floor(bounds.x)) - 1, static_cast<int>(std::floor(bounds.y)) - 1, 0, 0};
    covered.w = static_cast<int>(std::ceil(bounds.XMax())) + 1 - covered.x;
    covered.h = static_cast<int>(std::ceil(bounds.YMax())) + 1 - covered.y;
    const SDL_Rect whole{0, 0, target.w, target.h};
    SDL_Rect inside{};
    if (!SDL_IntersectRect(&covered, &whole, &inside) || !SDL_IntersectRect(&inside, &clip, &inside)) return {0, 0, 0, 0};
    return inside;
}

} // namespace

PremultipliedPicture Premultiply(SDL_Surface& surface)
{
    SurfacePtr argb(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) return {};
    PremultipliedPicture picture{argb->w, argb->h, {}};
    picture.pixels.reserve(static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h));
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(argb->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            const std::uint32_t pixel = row[x];
            const std::uint32_t alpha = pixel >> 24;
            // Adding 127 rounds to nearest: 200 at alpha 128 becomes 100. Premultiplying before
            // any sampling keeps the hidden colour of clear pixels out of blended edges.
            auto channel = [&](int shift) { return ((((pixel >> shift) & 0xFF) * alpha + 127) / 255) << shift; };
            picture.pixels.push_back(alpha == 255 ? pixel : (alpha << 24) | channel(16) | channel(8) | channel(0));
        }
    }
    return picture;
}

bool CanDrawTransformed(const SDL_Surface& target)
{
    const SDL_PixelFormat& format = *target.format;
    return format.BytesPerPixel == 4 && format.Rmask == 0x00FF0000 && format.Gmask == 0x0000FF00 &&
           format.Bmask == 0x000000FF && (format.Amask == 0 || format.Amask == 0xFF000000);
}

void DrawTransformed(SDL_Surface& target, const PremultipliedPicture& picture, const std::array<Vector2, 4>& corners,
                     UvRect uv, SDL_Color tint, const SDL_Rect& clip)
{
    const Vector2 across = corners[1] - corners[0];
    const Vector2 down = corners[3] - corners[0];
    // The quad's signed area in pixels. Near zero its edges are parallel or vanish and the
    // divisions below have no usable result, so nothing is drawn.
    const double determinant = static_cast<double>(across.x) * down.y - static_cast<double>(across.y) * down.x;
    if (picture.pixels.empty() || tint.a == 0 || std::fabs(determinant) < 1e-6) return;
    const SDL_Rect covered = Covered(corners, clip, target);
    if (covered.w <= 0 || covered.h <= 0) return;

    // Picture coordinates (texel centres at whole numbers) as linear functions of the target pixel.
    const double width = picture.width;
    const double height = picture.height;
    const double spanX = (uv.u1 - uv.u0) * width;
    const double spanY = (uv.v1 - uv.v0) * height;
    // The inverse of the matrix with columns `across` and `down`, scaled to the uv span. A
    // mirrored uv rectangle flips the sign of its steps, which Narrow allows for.
    const double xPerX = down.y / determinant * spanX;
    const double xPerY = -down.x / determinant * spanX;
    const double yPerX = -across.y / determinant * spanY;
    const double yPerY = across.x / determinant * spanY;
    auto pictureX = [&](double x, double y) {
        // The 0.5 puts texel centres at whole numbers. A 4-wide picture drawn upright over 8
        // pixels from x = 0 is sampled for pixel 0 at 0.5 * 0.5 - 0.5 = -0.25, partly outside,
        // which softens the edge.
        return uv.u0 * width + (x - corners[0].x) * xPerX + (y - corners[0].y) * xPerY - 0.5;
    };
    auto pictureY = [&](double x, double y) {
        return uv.v0 * height + (x - corners[0].x) * yPerX + (y - corners[0].y) * yPerY - 0.5;
    };
    auto fixed = [](double value) { return static_cast<std::int64_t>(std::floor(value * FIXED_ONE)); };

    const Sampler sampler(picture, RegionOf(uv, picture.width, picture.height));
    const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
    const Tint tinting(tint);
    const std::int64_t stepX = fixed(xPerX);
    const std::int64_t stepY = fixed(yPerX);
    // From here on the function must run through to the unlock at its end, so the early returns
    // all come before this line.
    if (SDL_MUSTLOCK(&target) && SDL_LockSurface(&target) != 0) return;
    for (int y = covered.y; y < covered.y + covered.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(target.pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * target.pitch);
        const double centreX = covered.x + 0.5;
        const double centreY = y + 0.5;
        // Each row starts afresh from doubles, so the step's rounding adds up along one row only:
        // under 1/65536 of a texel per pixel, or less than 0.016 after 1000 pixels.
        const std::int64_t startX = fixed(pictureX(centreX, centreY));
        const std::int64_t startY = fixed(pictureY(centreX, centreY));
        // Only the pixels whose samples can see the picture.
        std::int64_t first = 0;
        std::int64_t last = covered.w - 1;
        Narrow(startX, stepX, sampler.LowestX(), sampler.HighestX(), first, last);
        Narrow(startY, stepY, sampler.LowestY(), sampler.HighestY(), first, last);
        std::int64_t x = startX + first * stepX;
        std::int64_t sampleY = startY + first * stepY;
        for (std::int64_t step = first; step <= last; ++step, x += stepX, sampleY += stepY) {
            std::uint32_t pixel = sampler.At(x, sampleY);
            if (tinted) pixel = tinting.Apply(pixel);
            std::uint32_t& out = row[covered.x + step];
            if (pixel != 0) out = Over(pixel, out);
        }
    }
    if (SDL_MUSTLOCK(&target)) SDL_UnlockSurface(&target);
}

} // namespace brindo
