// PngFile: a 32-bit surface written as an 8-bit RGBA PNG file with the
// fastest deflate and no row filters — screenshots of a frame, which are
// mostly flat colour, in a few milliseconds instead of tens.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>

namespace brindo {

class PngFile {
public:
    // The surface's pixels (any 32-bit format) as PNG bytes; empty when they cannot be encoded.
    [[nodiscard]] static std::string Encode(SDL_Surface& surface);
    // Writes them to `file`; false when they cannot be encoded or written.
    static bool Save(SDL_Surface& surface, const std::filesystem::path& file);
};

} // namespace brindo
