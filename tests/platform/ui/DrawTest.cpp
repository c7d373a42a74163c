/*
 * Builds small scenes on the fixture's canvas and checks how they are drawn, at two depths. Colour
 * tests go through DrawTest::At, which renders a frame headlessly and reads one pixel back, so a
 * property changed between two calls shows in the second. Tests of geometry, culling and fading
 * build a DrawList instead and inspect its commands without reading pixels. The text tests look at
 * rasterisation counts and line layout. Most positions follow from the 1080 × 1920 screen, with
 * (540, 960) as its centre.
 */
#include "UiFixture.h"

#include "platform/locale/TextLanguage.h"
#include "platform/render/Display.h"
#include "platform/render/SpriteFixtures.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"

using namespace brindo;
using brindo::testing::Near;
using brindo::testing::PixelAt;
using brindo::testing::Rgba;

namespace {

constexpr Rgba RED{255, 0, 0, 255};
constexpr Rgba BLACK{0, 0, 0, 255};

// Draws the canvas of a 1080 × 1920 screen into a headless display.
class DrawTest : public brindo::testing::UiTest {
protected:
    DrawTest() : display(Display::Create({.mode = DisplayMode::Headless, .width = 1080, .height = 1920})) {}

    // The colour at a screen point (origin bottom left) of a frame drawn now.
    Rgba At(Vector2 point)
    {
        // Renders afresh on each call, so a test can change a property and probe again without
        // running an engine frame.
        display->drawSystem().RenderNow();
        SurfacePtr pixels = display->renderer().ReadPixels();
        // Rows of the read-back image count from the top while screen points count from the
        // bottom. Point y = 0 is row 1919 and y = 1919 is row 0; the extra -1 keeps y = 0 inside
        // the image.
        return PixelAt(pixels.get(), static_cast<int>(point.x), 1920 - 1 - static_cast<int>(point.y));
    }

    // With the default centre the square covers x 340..740 and y 760..1160; the probe points in
    // the tests below are worked out from these edges.
    Image& RedSquare(Vector2 center = {540, 960})
    {
        Image& image = Box("Square", center, {400, 400});
        image.color = Color::Red();
        return image;
    }

    std::unique_ptr<Display> display;
    brindo::testing::TempAssets assets;
};

} // namespace

TEST_F(DrawTest, FilledImagesShowTheirFillAmountFromTheirOrigin)
{
    struct Probe {
        Vector2 offset;  // from the square's centre
        bool filled;
    };
    struct Case {
        std::string label;
        FillMethod method;
        // The meaning depends on the method. For the straight fills 0 is left or bottom and 1 is
        // right or top; in the radial cases 0 is the bottom, 2 the top and 3 the left.
        int origin;
        float amount;
        bool clockwise;
        std::vector<Probe> probes;
    };
    // Probes sit well inside a filled or an empty region, away from its boundary. A right quarter
    // of 400 pixels covers offsets 100..200, so 150 is red and 50 is not. Anticlockwise from the
    // bottom runs up the right side first, so half a turn fills both right quadrants.
    const Case cases[] = {
        {"left half", FillMethod::Horizontal, 0, 0.5f, true, {{{-100, 0}, true}, {{100, 0}, false}}},
        {"right quarter", FillMethod::Horizontal, 1, 0.25f, true, {{{150, 0}, true}, {{50, 0}, false}}},
        {"bottom half", FillMethod::Vertical, 0, 0.5f, true, {{{0, -100}, true}, {{0, 100}, false}}},
        {"top quarter", FillMethod::Vertical, 1, 0.25f, true, {{{0, 150}, true}, {{0, 50}, false}}},
        {"clock from the top", FillMethod::Radial360, 2, 0.25f, true,
         {{{100, 100}, true}, {{-100, 100}, false}, {{100, -100}, false}}},
        {"anticlockwise from the bottom", FillMethod::Radial360, 0, 0.5f, false,
         {{{100, 100}, true}, {{100, -100}, true}, {{-100, 100}, false}, {{-100, -100}, false}}},
        {"three quarters from the left", FillMethod::Radial360, 3, 0.75f, true,
         {{{-100, 100}, true}, {{100, 100}, true}, {{100, -100}, true}, {{-100, -100}, false}}},
        {"empty", FillMethod::Radial360, 0, 0, true, {{{0, 0}, false}}},
    };
    // One image serves all the cases, so each case sets all four fill properties and inherits
    // nothing from the one before.
    Image& square = RedSquare();
    square.type = ImageType::Filled;
    for (const Case& c : cases) {
        square.fillMethod = c.method;
        square.fillOrigin = c.origin;
        square.fillAmount = c.amount;
        square.fillClockwise = c.clockwise;
        for (const Probe& probe : c.probes) {
            const Rgba seen = At(Vector2{540, 960} + probe.offset);
            EXPECT_EQ(Near(seen, RED), probe.filled) << c.label << " at " << probe.offset.x << "," << probe.offset.y;
        }
    }
}

// A clock moves a bar's fill a little every frame; its drawn length only moves by whole pixels.
TEST_F(DrawTest, ABarsFillIsDrawnInWholePixelsOfItsLength)
{
    Image& bar = RedSquare();  // 400 pixels wide on this screen
    bar.type = ImageType::Filled;
    bar.fillMethod = FillMethod::Horizontal;
    const auto drawnWidth = [&](float amount) {
        bar.fillAmount = amount;
        // The width is taken from the command's corners rather than from pixels, so a fractional
        // edge would show up as a fractional width.
        DrawList list;
        DrawSystem::Build(list);
        const auto& corners = list.commands().at(0).corners;
        return corners[1].x - corners[0].x;
    };
    // Lengths round to the nearest pixel: 200.3 is drawn as 200 and 200.7 as 201. A fill above
    // zero keeps at least one pixel, so 0.0001 of 400, which is 0.04, is still drawn 1 wide.
    const struct {
        float amount;
        float width;
    } cases[] = {{0.5f, 200}, {0.5f + 0.3f / 400, 200}, {0.5f + 0.7f / 400, 201}, {0.0001f, 1}, {1, 400}};
    for (const auto& c : cases) EXPECT_NEAR(drawnWidth(c.amount), c.width, 1e-3f) << c.amount;
}

TEST_F(DrawTest, CanvasesDrawBySortingOrderAndGroupsFadeWhatIsBelowThem)
{
    GameObject& popup = UIFactory::CreateCanvas("Popup", 5);
    // Placed first among its siblings, the popup would be drawn behind by hierarchy order alone,
    // so seeing its blue cover proves that sorting order 5 decides.
    popup.transform().SetAsFirstSibling();
    Image& cover = Box("Cover", popup.transform(), {540, 960}, {100, 100});
    cover.color = {0, 0, 1, 1};
    RedSquare();
    EXPECT_TRUE(Near(At({540, 960}), {0, 0, 255, 255}));
    // The cover spans x 490..590, so 700 shows the red square of the main canvas.
    EXPECT_TRUE(Near(At({700, 960}), RED));

    // The group sits on the canvas object, yet the square below it fades: half of 255 over the
    // black background is 127.5, seen as 128.
    canvas.AddComponent<CanvasGroup>().alpha = 0.5f;
    EXPECT_TRUE(Near(At({700, 960}), {128, 0, 0, 255}));
    EXPECT_TRUE(Near(At({100, 100}), BLACK));
}

TEST_F(DrawTest, AnImageWithAMissingSpriteShowsTheCheckerPlaceholder)
{
    // The load is meant to fail, so the echo is off just around it and is back on before the
    // checks, where output matters again.
    Debug::SetEchoToStandardError(false);
    Image& image = RedSquare();
    // White leaves the placeholder's own colours unchanged; the red set by RedSquare would tint
    // them.
    image.color = Color::White();
    image.sprite = Sprites::Load("Nowhere/nothing");
    Debug::SetEchoToStandardError(true);
    // The 16-pixel checker of 4-pixel cells is stretched over 400 pixels: cells of 100.
    EXPECT_TRUE(Near(At({340 + 50, 1160 - 50}), {255, 0, 255, 255}));
    // (340, 1160) is the square's top left corner, so the two probes are the centres of the first
    // and second cells of the top row.
    EXPECT_TRUE(Near(At({340 + 150, 1160 - 50}), BLACK));
}

TEST_F(DrawTest, ASlicedImageKeepsItsBorderAndCanLeaveOutItsCentre)
{
    // A 100-pixel frame with a 20-pixel border: red border, green middle.
    assets.Write("Panel/frame",
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" data-slice=\"20\">"
                 "<rect width=\"100\" height=\"100\" fill=\"#ff0000\"/>"
                 "<rect x=\"20\" y=\"20\" width=\"60\" height=\"60\" fill=\"#00ff00\"/></svg>");
    Image& image = RedSquare();
    image.color = Color::White();
    image.sprite = Sprites::Load("Panel/frame");
    image.type = ImageType::Sliced;
    // The square spans x 340..740: the border stays 20 pixels wide, the middle stretches.
    EXPECT_TRUE(Near(At({345, 960}), RED));
    // This is 30 pixels in from the left edge. Plain stretching would widen the border to 80
    // pixels and show red here; green proves that the border kept its 20.
    EXPECT_TRUE(Near(At({370, 960}), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(At({715, 1135}), {0, 255, 0, 255}));
    // The corner is tested from both sides: 5 pixels in from the right and top edges is border, 25
    // pixels in is already middle.
    EXPECT_TRUE(Near(At({735, 1155}), RED));
    image.fillCenter = false;
    EXPECT_TRUE(Near(At({540, 960}), BLACK));
    EXPECT_TRUE(Near(At({345, 960}), RED));
}

TEST_F(DrawTest, ATextIsRasterisedOnceAndSharedAcrossColoursUntilItChanges)
{
    Text& label = UIFactory::CreateText("Label", canvas.transform(), "Score 1,234");
    label.rectTransform().SetPosition({540, 960, 0});
    // Held by reference, so the counts read below are the current ones after each render.
    const RenderStats& stats = display->renderer().stats();
    for (int i = 0; i < 3; ++i) display->drawSystem().RenderNow();
    EXPECT_EQ(stats.textRasterizations, 1);
    // The colour is applied when drawing and is no part of what identifies a rasterised text, so
    // recolouring must not raise the count.
    label.color = Color::Red();
    display->drawSystem().RenderNow();
    EXPECT_EQ(stats.textRasterizations, 1);
    label.text = "Score 1,235";
    display->drawSystem().RenderNow();
    EXPECT_EQ(stats.textRasterizations, 2);

    label.gameObject().SetActive(false);
    const std::size_t cached = display->renderer().CachedTextureCount();
    // The bound is inclusive, giving one frame more than the limit for keeping unused textures.
    // How many are dropped is left open; the cache just has to shrink.
    for (long i = 0; i <= Renderer::KEEP_UNUSED_FRAMES; ++i) display->drawSystem().RenderNow();
    EXPECT_LT(display->renderer().CachedTextureCount(), cached);
}

TEST_F(DrawTest, AFadedOutTextDrawsNothingAndOneBarelyShowingStillDraws)
{
    Text& label = UIFactory::CreateText("Label", canvas.transform(), "");
    label.rectTransform().SetPosition({540, 960, 0});
    label.supportRichText = true;
    CanvasGroup& group = canvas.AddComponent<CanvasGroup>();
    struct Case {
        const char* text;
        float colorAlpha;
        float groupAlpha;
        std::size_t commands;
    };
    // Label and group alpha multiply. 0.01 × 0.5 gives 0.005, about 1.3 of 255, and still draws; 1
    // × 0.001 gives about 0.26 of 255 and adds no command. The tagged cases show that a colour
    // from rich text does not escape the label's own alpha: with 0 there, the red word is gone
    // too.
    const Case cases[] = {
        {"Score 12", 0, 1, 0}, {"Score 12", 1, 0, 0}, {"Score 12", 0.01f, 0.5f, 1}, {"Score 12", 1, 1, 1},
        {"<color=#ff0000>Score</color> 12", 0, 1, 0}, {"<color=#ff0000>Score</color> 12", 1, 0.001f, 0},
        {"<color=#ff0000>Score</color> 12", 1, 0.01f, 1}, {"<color=#ff0000>Score</color> 12", 0.5f, 1, 1},
    };
    for (const Case& c : cases) {
        label.text = c.text;
        label.color = Color::White().WithAlpha(c.colorAlpha);
        group.alpha = c.groupAlpha;
        DrawList list;
        DrawSystem::Build(list);
        // An assertion that stops the test, because the first command is read next and must exist.
        ASSERT_EQ(list.commands().size(), c.commands) << c.text << " " << c.colorAlpha << " " << c.groupAlpha;
        if (c.commands > 0) {
            EXPECT_NE(list.commands()[0].source.text, nullptr) << c.text;
        }
    }
}

TEST_F(DrawTest, TextWrapsAtItsRectangleAndBestFitShrinksItToFit)
{
    Text& label = UIFactory::CreateText("Label", canvas.transform(), "The quick brown fox jumps over the lazy dog");
    label.rectTransform().SetSizeDelta({300, 400});
    const TextBlock& wrapped = label.Layout(1);
    // These checks come before the rectangle is resized, as the block describes the layout for 300
    // × 400.
    EXPECT_GT(wrapped.lineCount, 2);
    EXPECT_LE(wrapped.width, 300);
    EXPECT_NEAR(label.preferredHeight(), static_cast<float>(wrapped.height), 1);

    label.rectTransform().SetSizeDelta({300, 100});
    label.resizeTextForBestFit = true;
    // The maximum of 80 leaves room to grow, so a size below 40 shows that the 100-pixel height is
    // what limits the text. Zero dropped lines rules out fitting by cutting text off.
    label.resizeTextMaxSize = 80;
    EXPECT_LT(label.cachedFontSize(), 40);
    EXPECT_GE(label.cachedFontSize(), label.resizeTextMinSize);
    EXPECT_LE(label.Layout(1).height, 100);
    EXPECT_EQ(label.Layout(1).droppedLines, 0);
}

TEST_F(DrawTest, TextBreaksItsLinesByTheRulesOfTheTextLanguageAndFollowsItsChanges)
{
    // Korean keeps its words whole; the rules every language shares break between two Hangul syllables.
    Text& label = UIFactory::CreateText("Label", canvas.transform(), "주사위를 탭하면 고정됩니다", 40);
    label.rectTransform().SetSizeDelta({200, 400});
    // The language is global state, so it is saved here and restored at the end to keep other
    // tests unaffected.
    const std::string before = TextLanguage::Current();
    // Asks for the layout again on each call. The label itself is never touched between languages,
    // so a layout kept from the earlier language would fail here.
    auto firstLine = [&label] { return label.Layout(1).runs.front().text; };
    TextLanguage::Set("en");
    EXPECT_EQ(firstLine(), "주사위를 탭");
    TextLanguage::Set("ko");
    EXPECT_EQ(firstLine(), "주사위를");
    TextLanguage::Set("en");
    EXPECT_EQ(firstLine(), "주사위를 탭");
    TextLanguage::Set(before);
}

TEST_F(DrawTest, ElementsOutsideTheScreenOrTheirMaskAddNoCommands)
{
    Image& panel = Box("Panel", {540, 960}, {400, 400});
    panel.gameObject().AddComponent<RectMask2D>();
    Box("Inside", panel.transform(), {540, 960}, {100, 100});
    // Spans x 850..950 while the mask ends at 740, so it is dropped although it lies on the
    // screen. The two remaining commands are the panel and the box inside it.
    Box("Clipped", panel.transform(), {900, 960}, {100, 100});
    Box("Offscreen", {-300, 960}, {100, 100});
    DrawList list;
    DrawSystem::Build(list);
    EXPECT_EQ(list.commands().size(), 2u);
}

TEST_F(DrawTest, ABlurImageBlursWhatIsDrawnBehindItAndLeavesTheRestSharp)
{
    // A red left half and a black right half meeting at x = 540, under a blur pane over the middle.
    Image& left = Box("Left", {270, 960}, {540, 1920});
    left.color = Color::Red();
    Image& right = Box("Right", {810, 960}, {540, 1920});
    right.color = Color::Black();
    // Made last, so both halves are already drawn behind it. It covers x 340..740 and y
    // 1200..1600, which puts the probes at y = 900 below it.
    Image& pane = Box("Pane", {540, 1400}, {400, 400});
    pane.material = Material::Blur();
    pane.material->SetFloat("_Size", 30);
    Frames(1);

    const Rgba edge = At({540, 1400});
    // The bounds are loose on purpose: they demand a mixture of red and black without fixing the
    // blur's exact profile.
    EXPECT_GT(edge.r, 60) << "red spreads across the edge";
    EXPECT_LT(edge.r, 200);
    EXPECT_EQ(At({400, 1400}), RED) << "far from the edge inside the pane";
    EXPECT_EQ(At({541, 900}), BLACK) << "outside the pane the edge stays sharp";
    EXPECT_EQ(At({539, 900}), RED);

    // With size 0, one pixel right of the seam must be exactly black although the pane still
    // covers it.
    pane.material->SetFloat("_Size", 0);
    EXPECT_EQ(At({541, 1400}), BLACK) << "no blur at size 0";
}

TEST_F(DrawTest, ARawImageShowsItsRenderTextureAsItIsRewritten)
{
    auto texture = std::make_shared<RenderTexture>(4, 4);
    RawImage& raw = UIFactory::CreateRect("Video", canvas.transform(), {400, 400}).gameObject().AddComponent<RawImage>();
    raw.rectTransform().SetPosition({540, 960, 0});
    raw.texture = texture;
    const auto fill = [&](std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        RgbaImage frame{4, 4, {}};
        // Sixteen pixels of four bytes each fill the 4 × 4 frame.
        for (int i = 0; i < 16; ++i) frame.pixels.insert(frame.pixels.end(), {r, g, b, 255});
        ASSERT_TRUE(texture->Write(frame));
    };
    fill(255, 0, 0);
    EXPECT_TRUE(Near(At({540, 960}), RED));
    // Neither the image nor its texture pointer changes between the two writes, so blue appears
    // only if new contents are noticed on the same texture object.
    fill(0, 0, 255);
    EXPECT_TRUE(Near(At({540, 960}), Rgba{0, 0, 255, 255}));
    // Sixteen bytes are right for 2 × 2 pixels, so the write is refused because the size differs
    // from the texture's 4 × 4.
    EXPECT_FALSE(texture->Write(RgbaImage{2, 2, std::vector<std::uint8_t>(16, 0)}));
}
