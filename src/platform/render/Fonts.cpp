/*
 * Finds the Noto font files and keeps one open SDL_ttf face for each combination of bold and
 * italic in use. Get looks the style up in a library that starts SDL_ttf when first needed, then
 * opens the face or changes its size before handing it out. That library owns the faces until the
 * program ends, so callers only borrow them. The lookup and the resizing share one list, so calls
 * must not overlap between threads.
 */
#include "platform/render/Fonts.h"

#include "platform/render/SdlPointers.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace brindo {
namespace {

constexpr const char* FONT_FOLDER = "/usr/share/fonts/opentype/noto";
constexpr const char* REGULAR_FILE = "NotoSansCJK-Regular.ttc";
constexpr const char* BOLD_FILE = "NotoSansCJK-Bold.ttc";
// The collection's faces differ only in their Han glyph forms; this one is Korean.
constexpr int FACE_INDEX = 1;
constexpr int MIN_PIXEL_SIZE = 1;
constexpr int MAX_PIXEL_SIZE = 512;

struct OpenFace {
    FontStyleFlags style;
    int pixelSize;
    FontPtr font;
};

struct FontLibrary {
    FontLibrary()
    {
        // Throwing here leaves the static in Library unbuilt, so the next call to it tries to
        // start SDL_ttf again.
        if (TTF_WasInit() == 0 && TTF_Init() != 0) throw FontError(std::string("SDL_ttf: ") + TTF_GetError());
    }
    ~FontLibrary()
    {
        // The fonts must be closed while SDL_ttf still runs; left to the member's own destruction
        // they would go after this body, past TTF_Quit.
        faces.clear();
        TTF_Quit();
    }
    std::vector<OpenFace> faces;  // one per style
};

FontLibrary& Library()
{
    static FontLibrary library;
    return library;
}

std::filesystem::path BoldPath()
{
    // Looked for beside the regular file, so BRINDO_FONT set to /opt/f/A.ttc moves this search to
    // /opt/f as well.
    std::filesystem::path bold = Fonts::RegularPath().parent_path() / BOLD_FILE;
    return std::filesystem::exists(bold) ? bold : std::filesystem::path();
}

FontPtr OpenFont(int pixelSize, FontStyleFlags style)
{
    const std::filesystem::path bold = style.bold ? BoldPath() : std::filesystem::path();
    const std::filesystem::path& file = bold.empty() ? Fonts::RegularPath() : bold;
    FontPtr font(TTF_OpenFontIndex(file.string().c_str(), pixelSize, FACE_INDEX));
    if (!font) {
        throw FontError("The font " + file.string() + " could not be opened (" + TTF_GetError() +
                        "); install the Debian package " + Fonts::PACKAGE);
    }
    int flags = TTF_STYLE_NORMAL;
    // Bold is synthesised only when there is no bold file; doing it on a real bold face would
    // thicken it twice.
    if (style.bold && bold.empty()) flags |= TTF_STYLE_BOLD;
    if (style.italic) flags |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(font.get(), flags);
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    return font;
}

} // namespace

std::filesystem::path Fonts::RegularPath()
{
    if (const char* fromEnvironment = std::getenv("BRINDO_FONT"); fromEnvironment && *fromEnvironment) {
        return fromEnvironment;
    }
    return std::filesystem::path(FONT_FOLDER) / REGULAR_FILE;
}

void Fonts::Require()
{
    if (!std::filesystem::exists(RegularPath())) {
        throw FontError("The font " + RegularPath().string() + " is missing; install the Debian package " +
                        PACKAGE);
    }
    (void)Get(16);
}

TTF_Font* Fonts::Get(int pixelSize, FontStyleFlags style)
{
    pixelSize = std::clamp(pixelSize, MIN_PIXEL_SIZE, MAX_PIXEL_SIZE);
    auto& faces = Library().faces;
    auto found = std::find_if(faces.begin(), faces.end(), [&](const OpenFace& face) { return face.style == style; });
    if (found == faces.end()) {
        faces.push_back({style, pixelSize, OpenFont(pixelSize, style)});
        return faces.back().font.get();
    }
    // The new size is noted only once SDL_ttf accepts it, so a failed change is tried again on the
    // next call.
    if (found->pixelSize != pixelSize && TTF_SetFontSize(found->font.get(), pixelSize) == 0) found->pixelSize = pixelSize;
    return found->font.get();
}

} // namespace brindo
