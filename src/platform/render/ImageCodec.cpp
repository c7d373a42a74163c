// ImageCodec: SDL_image does the decoding and the PNG encoding.
#include "platform/render/ImageCodec.h"

#include "platform/render/SdlPointers.h"
#include "platform/render/Sprite.h"

#include <SDL_image.h>

#include <cstring>

namespace brindo {
namespace {

constexpr int BYTES_PER_PIXEL = 4;

// A surface that owns a copy of the pixels.
SurfacePtr ToSurface(const RgbaImage& image)
{
    // RGBA32 means the byte order R, G, B, A on any processor, the order RgbaImage uses.
    // `image.pixels` must hold width × height × 4 bytes.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return nullptr;
    const auto rowBytes = static_cast<std::size_t>(image.width) * BYTES_PER_PIXEL;
    for (int y = 0; y < image.height; ++y) {
        // Copied row by row because SDL may pad the rows of a surface, making its pitch larger
        // than `rowBytes`.
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                    image.pixels.data() + static_cast<std::size_t>(y) * rowBytes, rowBytes);
    }
    return surface;
}

// SDL has no growing memory stream: this one appends what is written to `bytes`.
SDL_RWops* AppendingStream(std::string& bytes)
{
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    // The stream only borrows the string, which must outlive it.
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    // The position is always the end of the string, so the offset asked for is ignored and the
    // size is returned.
    stream->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of objects written, not of bytes: 10 objects of 4 bytes append 40
        // bytes and return 10.
        return count;
    };
    stream->close = [](SDL_RWops* self) -> int {
        // Frees the stream alone; the string with the written bytes stays with the caller.
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

} // namespace

std::optional<RgbaImage> ImageCodec::Decode(std::string_view bytes)
{
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL refuses a memory stream of no bytes, so empty input ends here.
    if (stream == nullptr) return std::nullopt;
    // The 1 hands the stream over: SDL_image closes it whether or not the decoding works.
    SurfacePtr decoded(IMG_Load_RW(stream, 1));
    if (!decoded) return std::nullopt;
    // Files decode to various formats, palettes among them; after this each pixel is four bytes in
    // RGBA order.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;
    RgbaImage image{rgba->w, rgba->h, {}};
    const auto rowBytes = static_cast<std::size_t>(image.width) * BYTES_PER_PIXEL;
    image.pixels.resize(rowBytes * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        // Drops any padding at the end of SDL's rows, so that the image's rows follow each other
        // directly.
        std::memcpy(image.pixels.data() + static_cast<std::size_t>(y) * rowBytes,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    rowBytes);
    }
    return image;
}

std::string ImageCodec::EncodePng(const RgbaImage& image)
{
    if (image.IsEmpty()) return {};
    SurfacePtr surface = ToSurface(image);
    if (!surface) return {};
    std::string bytes;
    SDL_RWops* stream = AppendingStream(bytes);
    if (stream == nullptr) return {};
    // The 1 makes SDL_image close the stream, also on failure. Whatever was written before a
    // failure is dropped.
    if (IMG_SavePNG_RW(surface.get(), stream, 1) != 0) return {};
    return bytes;
}

std::shared_ptr<Sprite> ImageCodec::ToSprite(const std::string& name, const RgbaImage& image)
{
    SurfacePtr surface = ToSurface(image);
    // The caller gets a placeholder sprite instead of null when no surface can be made.
    if (!surface) return Sprite::Placeholder(name);
    return Sprite::FromBitmap(name, std::move(surface));
}

} // namespace brindo
