/*
 * Draws a red sprite on a blue background through headless and window displays, then checks the
 * pixels read back and the renderer's counters. The fixture builds the camera and the sprite
 * first; each test then creates its own display and produces frames with Frames, RenderNow or a
 * screenshot. The window tests use the counters to tell frames that were drawn from frames that
 * were skipped or drawn in part, and compare pixels to show that the shortcuts leave no trace.
 */
#include "SpriteFixtures.h"
#include "TestEngine.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/SpriteRenderer.h"

#include <SDL_image.h>

#include <functional>

using namespace brindo;
using brindo::testing::Near;
using brindo::testing::PixelAt;
using brindo::testing::Rgba;

namespace {

// How many pixels of two frames read back alike (ARGB8888, the same size) differ.
int DifferingPixels(const SDL_Surface& a, const SDL_Surface& b)
{
    int differing = 0;
    for (int y = 0; y < a.h; ++y) {
        // The pitch is in bytes and may include padding, so dividing by 4 turns the row's offset
        // into a count of 32-bit pixels.
        const auto* rowA = static_cast<const Uint32*>(a.pixels) + y * a.pitch / 4;
        const auto* rowB = static_cast<const Uint32*>(b.pixels) + y * b.pitch / 4;
        for (int x = 0; x < a.w; ++x) differing += rowA[x] != rowB[x];
    }
    return differing;
}

class DisplayTest : public brindo::testing::EngineTest {
protected:
    DisplayTest()
    {
        // The picture has to be on disk before Sprites::Load below asks for it, or the box would
        // get a placeholder.
        assets.Write("Test/red", brindo::testing::SolidSvg("#ff0000"));
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.SetTag(Camera::GAME_CAMERA_TAG);
        cameraObject.transform().SetPosition({0, 0, -10});
        Camera& camera = cameraObject.AddComponent<Camera>();
        camera.backgroundColor = {0, 0, 1, 1};
        GameObject& box = GameObject::Create("Box");
        sprite = &box.AddComponent<SpriteRenderer>();
        sprite->sprite = Sprites::Load("Test/red");
    }

    std::filesystem::path Screenshot(Display& display)
    {
        // Each call writes the same file, so a test has to load one screenshot before it takes the
        // next.
        const std::filesystem::path file = assets.root() / "frame.png";
        EXPECT_TRUE(display.SaveScreenshot(file));
        return file;
    }

    // As a member it is constructed before the constructor's body runs, so the sprite root already
    // points at the temporary folder when the first picture is written.
    brindo::testing::TempAssets assets;
    SpriteRenderer* sprite = nullptr;
};

} // namespace

TEST_F(DisplayTest, AHeadlessFrameIsWrittenAsAPngThatReadsBack)
{
    auto display = Display::Create({.mode = DisplayMode::Headless, .width = 540, .height = 960});
    EXPECT_EQ(Screen::size(), (Vector2{540, 960}));
    sprite->transform().SetPosition({1, 2, 0});  // one unit is 96 pixels: centre (366, 288) from the top
    Frames(1);

    SurfacePtr image(IMG_Load(Screenshot(*display).string().c_str()));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->w, 540);
    EXPECT_EQ(image->h, 960);
    EXPECT_TRUE(Near(PixelAt(image.get(), 366, 288), {255, 0, 0, 255}));
    // The sprite is 96 pixels wide, so it reaches 48 from its centre: 40 away is still red, while
    // 56 away is background.
    EXPECT_TRUE(Near(PixelAt(image.get(), 366 + 40, 288 - 40), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(image.get(), 366 + 56, 288), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(PixelAt(image.get(), 10, 10), {0, 0, 255, 255}));
}

TEST_F(DisplayTest, ASpriteIsRasterisedOnceWhileItsSizeStaysTheSame)
{
    auto display = Display::Create({.mode = DisplayMode::Headless});
    // Three draws at one size need a single raster. The new size below needs a second one, which
    // the last draw must reuse.
    for (int i = 0; i < 3; ++i) display->drawSystem().RenderNow();
    EXPECT_EQ(display->renderer().stats().spriteRasterizations, 1);
    sprite->size = Vector2{2, 2};
    display->drawSystem().RenderNow();
    display->drawSystem().RenderNow();
    EXPECT_EQ(display->renderer().stats().spriteRasterizations, 2);
}

TEST_F(DisplayTest, AWindowDisplayDrawsItsFramesAndSavesScreenshots)
{
    auto display = Display::Create({.mode = DisplayMode::Window, .width = 270, .height = 480, .title = "test"});
    ASSERT_NE(display->window(), nullptr);
    EXPECT_EQ(Screen::size(), (Vector2{270, 480}));
    Frames(2);
    // Each of the two frames is counted either as drawn or as unchanged, so the sum holds
    // whichever way the second one went.
    EXPECT_EQ(display->renderer().stats().frames + display->drawSystem().unchangedFrames(), 2);
    // Window y runs down from the top and screen y up from the bottom, so 20 becomes 480 - 20 =
    // 460.
    EXPECT_EQ(display->WindowToScreen({10, 20}), (Vector2{10, 460}));

    SurfacePtr image(IMG_Load(Screenshot(*display).string().c_str()));
    ASSERT_TRUE(image);
    EXPECT_TRUE(Near(PixelAt(image.get(), 135, 240), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(image.get(), 5, 5), {0, 0, 255, 255}));
}

TEST_F(DisplayTest, AWindowFrameIsDrawnOnlyWhenItWouldLookDifferentFromTheOneLastPresented)
{
    assets.Write("Test/green", brindo::testing::SolidSvg("#00ff00"));
    auto display = Display::Create({.mode = DisplayMode::Window, .width = 270, .height = 480, .title = "test"});
    const auto drawn = [&] { return display->renderer().stats().frames; };
    // The scene stands still, so the first frame is drawn and the other two only count as
    // unchanged.
    Frames(3);
    EXPECT_EQ(drawn(), 1);
    EXPECT_EQ(display->drawSystem().unchangedFrames(), 2);
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes pile up on one another, so each must differ from the state the previous one
    // left. The last touches nothing in the scene: InvalidateFrame alone has to cause the redraw.
    const Change changes[] = {
        {"moved", [&] { sprite->transform().SetPosition({0.5f, 0, 0}); }},
        {"faded", [&] { sprite->color = {1, 1, 1, 0.5f}; }},
        {"another picture", [&] { sprite->sprite = Sprites::Load("Test/green"); }},
        {"resized", [&] { sprite->size = Vector2{2, 2}; }},
        {"uncovered", [&] { display->InvalidateFrame(); }},
    };
    for (const Change& change : changes) {
        const long before = drawn();
        change.apply();
        // Three frames after each change show both halves of the rule: one is drawn, and the two
        // after it are skipped again.
        Frames(3);
        EXPECT_EQ(drawn(), before + 1) << change.what;
    }
}

TEST_F(DisplayTest, AFrameThatChangesASmallAreaRedrawsOnlyItToThePixelsAWholeRedrawGives)
{
    assets.Write("Test/green", brindo::testing::SolidSvg("#00ff00"));
    GameObject& other = GameObject::Create("Other");
    other.transform().SetPosition({0.6f, 1.5f, 0});
    other.AddComponent<SpriteRenderer>().sprite = Sprites::Load("Test/green");
    // At 48 pixels per unit this is about 19 pixels wide. It stays around the origin while the
    // green square spans y from 1 to 2, so the two changed areas don't touch.
    sprite->size = Vector2{0.4f, 0.4f};
    auto display = Display::Create({.mode = DisplayMode::Window, .width = 270, .height = 480, .title = "test"});
    // Presents a first frame, which the first change is then compared against.
    Frames(1);
    const std::function<void()> changes[] = {
        [&] {
            // The offsets are fractions of a pixel, such as 0.013 × 48 = 0.624, so the sprite's
            // edges fall between pixels, where a partial redraw could most easily differ from a
            // whole one.
            sprite->transform().SetPosition({0.013f, 0.021f, 0});
            sprite->color = {1, 1, 1, 0.6f};
        },
        // Two areas apart in one frame.
        [&] {
            sprite->transform().SetPosition({0.05f, 0.03f, 0});
            other.GetComponent<SpriteRenderer>()->color = {1, 1, 1, 0.3f};
        },
    };
    for (int i = 0; i < 2; ++i) {
        changes[i]();
        Frames(1);
        // Without a partial frame the comparison below would only set two whole draws against each
        // other, so the test stops here.
        ASSERT_EQ(display->drawSystem().partialFrames(), i + 1);
        // The pixels must be read before RenderNow draws over the frame being checked.
        SurfacePtr partial = display->renderer().ReadPixels();
        display->drawSystem().RenderNow();
        SurfacePtr whole = display->renderer().ReadPixels();
        ASSERT_TRUE(partial && whole);
        EXPECT_EQ(DifferingPixels(*partial, *whole), 0) << "change " << i;
    }
}

TEST_F(DisplayTest, AnOpaquePictureCoversWhatIsUnderItYetBlendsWhenFadedOrTurned)
{
    auto display = Display::Create({.mode = DisplayMode::Headless, .width = 540, .height = 960});
    struct Case {
        const char* what;
        float alpha;
        float degrees;
        brindo::testing::Rgba centre;
        brindo::testing::Rgba nearCorner;  // inside the upright square, outside the turned one
    };
    // Half red over blue gives about (128, 0, 127). The corner sample is 44 pixels left of and
    // above the centre: inside the upright square's 48, but 44 + 44 = 88 is beyond the 48 × √2 ≈
    // 68 that the square turned by 45 degrees allows.
    const Case cases[] = {
        {"upright", 1, 0, {255, 0, 0, 255}, {255, 0, 0, 255}},
        {"faded", 0.5f, 0, {128, 0, 127, 255}, {128, 0, 127, 255}},
        {"turned", 1, 45, {255, 0, 0, 255}, {0, 0, 255, 255}},
    };
    for (const Case& c : cases) {
        sprite->color = {1, 1, 1, c.alpha};
        sprite->transform().SetRotation(c.degrees);
        // No frame is run after the change, so the expected pixels only appear if the screenshot
        // shows the scene as it is at the call.
        SurfacePtr image(IMG_Load(Screenshot(*display).string().c_str()));
        ASSERT_TRUE(image);
        EXPECT_TRUE(Near(PixelAt(image.get(), 270, 480), c.centre)) << c.what << PixelAt(image.get(), 270, 480);
        EXPECT_TRUE(Near(PixelAt(image.get(), 226, 436), c.nearCorner)) << c.what << PixelAt(image.get(), 226, 436);
    }
}

TEST_F(DisplayTest, APictureDrawnAgainAtTheSameStretchedSizeKeepsEveryPixel)
{
    // Soft edges and translucency, drawn at 96 pixels from a 99-pixel raster, at a fractional position.
    assets.Write("Test/soft", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                              "<circle cx=\"50\" cy=\"50\" r=\"37\" fill=\"#ffcc00\"/>"
                              "<rect x=\"10\" y=\"60\" width=\"80\" height=\"30\" fill=\"#00ff00\" opacity=\"0.4\"/></svg>");
    sprite->sprite = Sprites::Load("Test/soft");
    sprite->transform().SetPosition({0.0073f, -0.0063f, 0});
    auto display = Display::Create({.mode = DisplayMode::Window, .width = 540, .height = 960, .title = "test"});
    for (const float alpha : {1.0f, 0.5f}) {
        sprite->color = {1, 1, 1, alpha};
        display->drawSystem().RenderNow();
        SurfacePtr first = display->renderer().ReadPixels();
        // The first read follows one draw at this alpha and the second follows two more of the
        // same scene, so whatever the renderer reuses between draws has to give identical pixels,
        // not just similar ones.
        for (int i = 0; i < 2; ++i) display->drawSystem().RenderNow();
        SurfacePtr again = display->renderer().ReadPixels();
        ASSERT_TRUE(first && again);
        EXPECT_EQ(DifferingPixels(*first, *again), 0) << "alpha " << alpha;
    }
}
