/*
 * Turns an identifier into a PNG held in memory. One hash of the text picks both the background
 * colour and the die face, so no state is kept between calls. Paint fills a row-by-row pixel
 * buffer by testing each point against the rounded square and then the pips, and EncodePng packs
 * that buffer with zlib into the three chunks of a minimal PNG.
 */
#include "IconPainter.h"

#include <zlib.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace devserver {
namespace {

// The field order and the lack of padding matter: EncodePng copies these structs out as raw RGBA
// bytes.
struct Rgba {
    std::uint8_t r, g, b, a;
};

// Pip centres of the six die faces, in thirds of the face (1..3 each way).
const std::array<std::vector<std::pair<int, int>>, 6> FACES = {{
    {{2, 2}},
    {{1, 1}, {3, 3}},
    {{1, 1}, {2, 2}, {3, 3}},
    {{1, 1}, {3, 1}, {1, 3}, {3, 3}},
    {{1, 1}, {3, 1}, {2, 2}, {1, 3}, {3, 3}},
    {{1, 1}, {3, 1}, {1, 2}, {3, 2}, {1, 3}, {3, 3}},
}};

// FNV-1a: a hash that stays the same on every build.
std::uint32_t HashOf(const std::string& text)
{
    // Bytes are taken as unsigned so that those above 0x7f are not sign-extended, and the product
    // wraps at 32 bits by design.
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}

Rgba ColourOf(std::uint32_t hash)
{
    // A mid-bright colour, so the white pips stand out.
    const auto channel = [hash](int shift) { return static_cast<std::uint8_t>(80 + ((hash >> shift) & 0x7f)); };
    // Each channel lies between 80 and 207. For the hash 0x811c9dc5 the low seven bits of its
    // three lower bytes are 69, 29 and 28, giving 149, 109, 108.
    return {channel(0), channel(8), channel(16), 255};
}

bool InsideRoundedSquare(int x, int y)
{
    constexpr int MARGIN = 8;
    constexpr int RADIUS = 36;
    const int low = MARGIN + RADIUS;
    const int high = IconPainter::SIZE - 1 - MARGIN - RADIUS;
    // The point is clamped to the square of corner centres, 44 to 147 each way, and measured from
    // there. Along the edges one difference is 0, so (8, 100) is 36 away and inside; the corner
    // (8, 8) has 36 both ways, 2592 against 1296, and is outside.
    const int cx = x < low ? low : (x > high ? high : x);
    const int cy = y < low ? low : (y > high ? high : y);
    const int dx = x - cx;
    const int dy = y - cy;
    return x >= MARGIN && y >= MARGIN && x < IconPainter::SIZE - MARGIN && y < IconPainter::SIZE - MARGIN &&
           dx * dx + dy * dy <= RADIUS * RADIUS;
}

bool OnPip(int x, int y, const std::vector<std::pair<int, int>>& pips)
{
    constexpr int PIP_RADIUS = 16;
    for (const auto& [column, row] : pips) {
        // Columns and rows 1, 2 and 3 land at 48, 96 and 144.
        const int cx = column * IconPainter::SIZE / 4;
        const int cy = row * IconPainter::SIZE / 4;
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= PIP_RADIUS * PIP_RADIUS) return true;
    }
    return false;
}

void AppendBigEndian(std::string& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xff);
}

void AppendChunk(std::string& out, const char* type, const std::string& data)
{
    // The length counts the data alone, while the checksum covers the four type letters as well.
    AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    AppendBigEndian(out, static_cast<std::uint32_t>(
                             crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}

std::string EncodePng(const std::vector<Rgba>& pixels)
{
    std::string rows;
    for (int y = 0; y < IconPainter::SIZE; ++y) {
        // Every row starts with its filter byte, so it takes 1 + 768 = 769 bytes.
        rows += '\0'; // no filter
        rows.append(reinterpret_cast<const char*>(&pixels[static_cast<std::size_t>(y) * IconPainter::SIZE]),
                    IconPainter::SIZE * sizeof(Rgba));
    }
    // packedSize goes in as the room available and comes back as the bytes used, hence the resize
    // below.
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    std::string packed(packedSize, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
              static_cast<uLong>(rows.size()), Z_BEST_COMPRESSION);
    packed.resize(packedSize);

    std::string header;
    AppendBigEndian(header, IconPainter::SIZE);
    AppendBigEndian(header, IconPainter::SIZE);
    // The explicit length keeps the zero bytes, at which a plain literal would end.
    header += std::string("\x08\x06\x00\x00\x00", 5); // 8-bit RGBA, deflate, no filter, no interlace
    std::string png = "\x89PNG\r\n\x1a\n";
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", packed);
    AppendChunk(png, "IEND", {});
    return png;
}

} // namespace

std::string IconPainter::Paint(const std::string& bundleId)
{
    const std::uint32_t hash = HashOf(bundleId);
    const Rgba background = ColourOf(hash);
    const auto& pips = FACES[hash % FACES.size()];
    // Pixels start fully transparent, and those outside the rounded square stay so.
    std::vector<Rgba> pixels(static_cast<std::size_t>(SIZE) * SIZE, Rgba{0, 0, 0, 0});
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            if (!InsideRoundedSquare(x, y)) continue;
            pixels[static_cast<std::size_t>(y) * SIZE + x] = OnPip(x, y, pips) ? Rgba{255, 255, 255, 255} : background;
        }
    }
    return EncodePng(pixels);
}

} // namespace devserver
