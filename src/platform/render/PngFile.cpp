/*
 * Builds a PNG in memory from a 32-bit surface and can write it to a file. Encode deflates the
 * pixels, then wraps them between a header and an end chunk; Save writes the result out. An empty
 * string stands for failure all the way through, so each caller tests for it before going on.
 */
#include "platform/render/PngFile.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <vector>

namespace brindo {
namespace {

constexpr std::array<unsigned char, 8> SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr unsigned char BIT_DEPTH = 8;
constexpr unsigned char COLOUR_RGBA = 6;
constexpr unsigned char FILTER_NONE = 0;

void AppendBigEndian(std::string& out, std::uint32_t value)
{
    // Highest byte first, as PNG stores numbers: 258 becomes 0, 0, 1, 2.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xff));
}

void AppendChunk(std::string& out, const char (&type)[5], const std::string& data)
{
    AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so its start is remembered
    // after the length is written.
    const std::size_t typeAt = out.size();
    out.append(type, 4);
    out.append(data);
    const auto* checked = reinterpret_cast<const Bytef*>(out.data() + typeAt);
    AppendBigEndian(out, static_cast<std::uint32_t>(crc32(0, checked, static_cast<uInt>(4 + data.size()))));
}

// Deflates the rows of the picture one at a time (each: the filter byte, then R, G, B, A per pixel), so
// that no second copy of the whole picture is made; empty when zlib fails.
std::string DeflateRows(SDL_Surface& surface)
{
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_SPEED) != Z_OK) return {};
    std::string packed;
    // Byte 0 keeps the filter value for all rows, as the conversion writes from byte 1 on. A row 2
    // pixels wide takes 9 bytes.
    std::vector<unsigned char> row(static_cast<std::size_t>(surface.w) * 4 + 1, FILTER_NONE);
    std::array<unsigned char, 64 * 1024> out{};
    int status = Z_OK;
    for (int y = 0; y < surface.h && status == Z_OK; ++y) {
        SDL_ConvertPixels(surface.w, 1, surface.format->format,
                          static_cast<const unsigned char*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch,
                          surface.pitch, SDL_PIXELFORMAT_RGBA32, row.data() + 1, surface.w * 4);
        stream.next_in = row.data();
        stream.avail_in = static_cast<uInt>(row.size());
        // Only the last row asks zlib to finish. Before that it may hold output back, so a row can
        // add nothing to `packed`.
        const int flush = y + 1 == surface.h ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            status = deflate(&stream, flush);
            packed.append(reinterpret_cast<const char*>(out.data()), out.size() - stream.avail_out);
        } while (stream.avail_out == 0 && status == Z_OK);
    }
    deflateEnd(&stream);
    // Anything but the end of the stream means the data is cut short, so it is thrown away.
    return status == Z_STREAM_END ? packed : std::string();
}

} // namespace

std::string PngFile::Encode(SDL_Surface& surface)
{
    // A surface without rows would never reach the finishing call in DeflateRows.
    if (surface.w <= 0 || surface.h <= 0 || surface.format->BytesPerPixel != 4) return {};
    const std::string pixels = DeflateRows(surface);
    if (pixels.empty()) return {};
    std::string header;
    AppendBigEndian(header, static_cast<std::uint32_t>(surface.w));
    AppendBigEndian(header, static_cast<std::uint32_t>(surface.h));
    // The three zeros are PNG's compression and filter methods and no interlacing; they bring the
    // header to 13 bytes.
    header += {static_cast<char>(BIT_DEPTH), static_cast<char>(COLOUR_RGBA), 0, 0, 0};
    std::string png(SIGNATURE.begin(), SIGNATURE.end());
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", pixels);
    AppendChunk(png, "IEND", {});
    return png;
}

bool PngFile::Save(SDL_Surface& surface, const std::filesystem::path& file)
{
    // Encoding comes before opening, so a failure here leaves an existing file as it was.
    const std::string png = Encode(surface);
    if (png.empty()) return false;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(png.data(), static_cast<std::streamsize>(png.size()));
    // Flushing brings out buffered write errors before the result is read.
    return static_cast<bool>(out.flush());
}

} // namespace brindo
