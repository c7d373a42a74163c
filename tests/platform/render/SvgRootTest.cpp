/*
 * Checks the size and attributes read from the text of an SVG's root tag, with SDL_image's
 * rasteriser as the reference for sizes. Document wraps chosen root attributes in a small
 * document, RasterisedSize draws it at its natural size, and the tests compare that with
 * SvgNaturalSize. The last test makes the same comparison for the game's own sprites.
 */
#include "platform/core/AssetPaths.h"
#include "platform/render/SvgRoot.h"

#include <SDL_image.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace brindo;

namespace {

// The size the rasteriser gives a document drawn at its natural size.
std::optional<Vector2> RasterisedSize(const std::string& text)
{
    SDL_RWops* stream = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    // A width and height of 0 ask for the natural size. This call leaves the stream open, so it is
    // closed below before the result is tested, which covers failure too.
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, 0, 0);
    SDL_RWclose(stream);
    if (surface == nullptr) return std::nullopt;
    const Vector2 size{static_cast<float>(surface->w), static_cast<float>(surface->h)};
    SDL_FreeSurface(surface);
    return size;
}

// The attributes must begin with a space, as they are joined straight to the tag. The rect has a
// width, height and fill of its own to catch a reader that looks past the root.
std::string Document(const std::string& rootAttributes)
{
    return "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"" + rootAttributes +
           "><rect x=\"1\" y=\"1\" width=\"30\" height=\"20\" stroke-width=\"3\" fill=\"#f00\"/></svg>";
}

} // namespace

TEST(SvgRoot, TheNaturalSizeIsReadFromTheRootAsTheRasteriserReadsIt)
{
    struct Case {
        std::string attributes;
        std::optional<Vector2> size;
    };
    // Fractions round up: 40.5 × 20.2 becomes 41 × 21. A missing width comes from the viewBox, so
    // height 50 with a viewBox of 80 × 40 gives 80 × 50.
    const Case cases[] = {
        {" width=\"120\" height=\"60\" viewBox=\"0 0 12 6\"", Vector2{120, 60}},
        {" viewBox=\"0 0 96 48\"", Vector2{96, 48}},
        {" viewBox='0,0,40.5,20.2'", Vector2{41, 21}},
        {" width='33.2px' height=\"17\"", Vector2{34, 17}},
        {" height=\"50\" viewBox=\"0 0 80 40\"", Vector2{80, 50}},
        {" stroke-width=\"9\" width = \"70\" height=\"30\"", Vector2{70, 30}},
        // Other units and a root without any size are left to the rasteriser.
        {" width=\"10mm\" height=\"10mm\"", std::nullopt},
        {" width=\"100%\" height=\"100%\" viewBox=\"0 0 10 10\"", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::string text = Document(c.attributes);
        EXPECT_EQ(SvgNaturalSize(text), c.size) << c.attributes;
        if (c.size) {
            EXPECT_EQ(RasterisedSize(text), c.size) << c.attributes;
        }
    }
    EXPECT_EQ(SvgNaturalSize("not an svg"), std::nullopt);
    // A root tag that never closes has no size, even though both attributes are readable.
    EXPECT_EQ(SvgNaturalSize("<svg width=\"10\" height=\"10\""), std::nullopt);
}

TEST(SvgRoot, RootAttributesAreReadAndDroppedByWholeName)
{
    const std::string text = Document(" stroke-width=\"2\" width = '40' data-slice=\"1 2 3 4\" height=\"9\"");
    EXPECT_EQ(SvgRootAttribute(text, "width"), "40");
    EXPECT_EQ(SvgRootAttribute(text, "data-slice"), "1 2 3 4");
    EXPECT_EQ(SvgRootAttribute(text, "fill"), std::nullopt) << "the rect's attributes are not the root's";
    EXPECT_EQ(SvgRootAttribute("<rect width=\"3\"/>", "width"), std::nullopt);

    struct Case {
        std::string tag;
        std::string kept;
    };
    // The whitespace before a dropped attribute goes with it, repeated attributes are all dropped,
    // and stroke-width survives because names are matched whole.
    const Case cases[] = {
        {"<svg width=\"4\" viewBox=\"0 0 4 4\" height='4'", "<svg viewBox=\"0 0 4 4\""},
        {"<svg stroke-width=\"4\" width=\"1\" width=\"2\"", "<svg stroke-width=\"4\""},
        {"<svg\twidth = \"4\" preserveAspectRatio=\"xMidYMid\"", "<svg"},
        {"<svg viewBox=\"0 0 4 4\"", "<svg viewBox=\"0 0 4 4\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithoutAttributes(c.tag, {"width", "height", "preserveAspectRatio"}), c.kept) << c.tag;
    }
}

TEST(SvgRoot, EverySpriteOfTheGameHasTheSizeItsRasterHas)
{
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(AssetsRoot() / "sprites")) {
        if (entry.path().extension() != ".svg") continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        const std::optional<Vector2> size = SvgNaturalSize(text.str());
        ASSERT_TRUE(size) << entry.path();
        EXPECT_EQ(size, RasterisedSize(text.str())) << entry.path();
        ++checked;
    }
    // Guards against a wrong or nearly empty folder, where the loop would pass after checking next
    // to nothing.
    EXPECT_GT(checked, 100);
}
