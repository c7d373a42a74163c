/*
 * Loads SVG pictures, bitmaps and atlases from a throwaway folder and checks their sizes, pixels,
 * sharing and unloading. The tests that load by path create a TempAssets first, because it
 * redirects the root that sprites are found under, and write their files before loading them.
 * Sprites are handed out as shared pointers, so comparing pointers shows whether two loads gave
 * one object. The final test has no such folder and scans the game's own sprites.
 */
#include "SpriteFixtures.h"

#include "platform/core/Debug.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/Sprites.h"

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using namespace brindo;
using brindo::testing::PixelAt;
using brindo::testing::Rgba;
using brindo::testing::SolidSvg;

TEST(Sprites, ASpriteLoadsByResourcePathAndRasterisesAtTheSizeItIsDrawn)
{
    brindo::testing::TempAssets assets;
    assets.Write("SectionItem/sectionItem_on_0", SolidSvg("#ff0000", 120, 60));
    std::shared_ptr<Sprite> sprite = Sprites::Load("SectionItem/sectionItem_on_0");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->kind(), SpriteKind::Vector);
    EXPECT_EQ(sprite->size(), (Vector2{120, 60}));
    // This compares pointers: a second load returns the object already loaded, not an equal copy.
    EXPECT_EQ(Sprites::Load("SectionItem/sectionItem_on_0"), sprite);

    // Twice the width and half the height, so the picture must stretch. Had it kept its
    // proportions it would be 60 × 30, and the sample at (230, 25) would miss it.
    SurfacePtr stretched = sprite->Rasterize(240, 30);
    ASSERT_TRUE(stretched);
    EXPECT_EQ(stretched->w, 240);
    EXPECT_EQ(stretched->h, 30);
    EXPECT_EQ(PixelAt(stretched.get(), 230, 25), (Rgba{255, 0, 0, 255}));
}

TEST(Sprites, AMissingSpriteIsAPlaceholderLoggedOnceWithItsPath)
{
    brindo::testing::TempAssets assets;
    Debug::SetEchoToStandardError(false);
    std::vector<std::string> lines;
    DebugListener listener = Debug::Listen([&](const std::string& message, const std::string&, LogType) {
        lines.push_back(message);
    });
    std::shared_ptr<Sprite> first = Sprites::Load("Number/missing_7");
    std::shared_ptr<Sprite> second = Sprites::Load("Number/missing_7");
    // Switched back on before the first ASSERT, since a failing one leaves the test and would keep
    // later tests muted.
    Debug::SetEchoToStandardError(true);

    ASSERT_TRUE(first);
    EXPECT_TRUE(first->IsPlaceholder());
    EXPECT_EQ(first, second);
    // Two loads give one line because the placeholder is remembered under its path just as a real
    // sprite is.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Number/missing_7"), std::string::npos);
    SurfacePtr checker = first->Rasterize(64, 64);
    EXPECT_EQ(PixelAt(checker.get(), 0, 0), (Rgba{255, 0, 255, 255}));
    EXPECT_EQ(PixelAt(checker.get(), 4, 0), (Rgba{0, 0, 0, 255}));
}

TEST(Sprites, TheSliceBorderComesFromTheDocumentInTopRightBottomLeftOrder)
{
    struct Case {
        std::string attribute;
        SpriteBorder border;
    };
    // Four numbers run clockwise from the top, so "10 20 30 40" ends with left = 40. One number
    // serves all four sides; a missing attribute or a count of two leaves the border at zero.
    const Case cases[] = {
        {" data-slice=\"10 20 30 40\"", {.left = 40, .bottom = 30, .right = 20, .top = 10}},
        {" data-slice=\"12\"", {.left = 12, .bottom = 12, .right = 12, .top = 12}},
        {"", {}},
        {" data-slice=\"1 2\"", {}},
    };
    for (const Case& c : cases) {
        std::shared_ptr<Sprite> sprite = Sprite::FromSvg("panel", SolidSvg("#ffffff", 100, 100, c.attribute));
        ASSERT_TRUE(sprite) << c.attribute;
        EXPECT_EQ(sprite->border(), c.border) << c.attribute;
    }
    // FromSvg reports a broken document with null, whereas a failed load through Sprites gives a
    // placeholder.
    EXPECT_EQ(Sprite::FromSvg("broken", "not an svg"), nullptr);
}

TEST(Sprites, ABitmapFileDecodesAndABrokenOneBecomesAPlaceholder)
{
    brindo::testing::TempAssets assets;
    SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_ARGB8888));
    // In ARGB8888 this value is opaque green.
    SDL_FillRect(pixels.get(), nullptr, 0xFF00FF00u);
    const std::filesystem::path png = assets.root() / "icon.png";
    ASSERT_EQ(IMG_SavePNG(pixels.get(), png.string().c_str()), 0);
    std::ofstream(assets.root() / "broken.png") << "nope";

    std::shared_ptr<Sprite> icon = Sprites::LoadFile(png);
    EXPECT_EQ(icon->kind(), SpriteKind::Bitmap);
    EXPECT_EQ(icon->size(), (Vector2{8, 4}));
    // The sample at (1, 1) lies inside the picture whether the bitmap comes back at its own 8 × 4
    // or at the size asked for.
    EXPECT_EQ(PixelAt(icon->Rasterize(100, 100).get(), 1, 1), (Rgba{0, 255, 0, 255}));

    Debug::SetEchoToStandardError(false);
    EXPECT_TRUE(Sprites::LoadFile(assets.root() / "broken.png")->IsPlaceholder());
    Debug::SetEchoToStandardError(true);
}

TEST(Sprites, UnloadingForgetsOnlyTheSpritesNothingElseHolds)
{
    brindo::testing::TempAssets assets;
    assets.Write("Kept", SolidSvg("#ff0000"));
    assets.Write("Dropped", SolidSvg("#00ff00"));
    std::shared_ptr<Sprite> kept = Sprites::Load("Kept");
    // Only a raw pointer is kept, so nothing outside Sprites holds this sprite. It must not be
    // dereferenced once UnloadUnused has run.
    const Sprite* dropped = Sprites::Load("Dropped").get();
    ASSERT_NE(dropped, nullptr);
    // The result is the number of sprites forgotten: one here, then none while kept still holds
    // its sprite, then one more after kept is reset.
    EXPECT_EQ(Sprites::UnloadUnused(), 1);
    EXPECT_EQ(Sprites::Load("Kept"), kept);
    EXPECT_EQ(Sprites::UnloadUnused(), 0);
    kept.reset();
    EXPECT_EQ(Sprites::UnloadUnused(), 1);
}

TEST(SpriteAtlas, AnAtlasNamesSpritesByTheirResourcePathsAndABrokenListIsRefused)
{
    brindo::testing::TempAssets assets;
    assets.Write("UI/star_full", SolidSvg("#ffcc00", 64, 60));
    std::filesystem::create_directories(assets.root() / "atlases");
    std::ofstream(assets.root() / "atlases" / "Stars.json") << R"({"sprites": {"star_on": "UI/star_full"}})";
    // The list is valid JSON but an array instead of an object of names and paths, so the whole
    // atlas is refused.
    std::ofstream(assets.root() / "atlases" / "Broken.json") << R"({"sprites": ["UI/star_full"]})";

    const std::shared_ptr<SpriteAtlas> atlas = SpriteAtlas::Load("Stars");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->spriteCount(), 1);
    const std::shared_ptr<Sprite> star = atlas->GetSprite("star_on");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->size(), (Vector2{64, 60}));
    // A name the atlas doesn't list gives null, not a placeholder.
    EXPECT_EQ(atlas->GetSprite("star_off"), nullptr);

    EXPECT_EQ(SpriteAtlas::Load("Broken"), nullptr);
    EXPECT_EQ(SpriteAtlas::Load("Missing"), nullptr);
}

// The rasteriser reads uninitialised memory when it dashes a stroke, so a dashed
// border comes out with stray bars that change from run to run: sprites draw
// their dashes as separate segments.
TEST(Sprites, NoShippedSpriteDashesAStroke)
{
    const std::filesystem::path folder = Sprites::AssetsRoot() / "sprites";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".svg") continue;
        ++files;
        std::ifstream file(entry.path());
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text.find("stroke-dasharray"), std::string::npos) << entry.path();
    }
    // Without this an empty folder would pass the test.
    EXPECT_GT(files, 0);
}
