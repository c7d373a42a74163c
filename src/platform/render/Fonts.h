// Fonts: the one typeface every text is set in, Noto Sans CJK (Debian's
// fonts-noto-cjk), which covers Korean, Japanese, Chinese and the Latin and
// Vietnamese letters of the game's other languages. One face per style is
// opened on first use and set to whatever pixel size is asked for: a face of
// this typeface costs megabytes, a change of size only its glyph cache.
#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <stdexcept>

namespace brindo {

struct FontStyleFlags {
    bool bold = false;
    bool italic = false;
    friend constexpr bool operator==(FontStyleFlags, FontStyleFlags) = default;
};

class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Fonts {
public:
    static constexpr const char* PACKAGE = "fonts-noto-cjk";

    // Opens the typeface now; throws FontError that names the package to
    // install when its file is missing. Call it at start-up.
    static void Require();
    // The face of this style, set to this pixel size until the next call
    // changes it: use it at once and keep nothing.
    [[nodiscard]] static TTF_Font* Get(int pixelSize, FontStyleFlags style = {});
    // The typeface file: $BRINDO_FONT, else the Debian package's file.
    [[nodiscard]] static std::filesystem::path RegularPath();
};

} // namespace brindo
