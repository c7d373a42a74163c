/*
 * Checks how a canvas turns screen pixels into layout units and how rects follow a change of
 * screen or parent. The scale factor is first tested alone on a scaler, then through a real canvas
 * whose corners are read in pixels.
 */
#include "UiFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasScaler.h"

using namespace brindo;

TEST(CanvasScaler, TheScaleFactorFollowsTheReferenceResolutionByMatchMode)
{
    struct Case {
        Vector2 screen;
        ScreenMatchMode mode;
        float match;
        float factor;
    };
    // The scaler's default reference size gives a width and a height ratio. Expand takes the
    // smaller and Shrink the larger: 1080 × 2400 gives 1 and 1.25. Match blends from width to
    // height, and 0.5 gives the geometric mean, the root of 4/3.
    const Case cases[] = {
        {{540, 960}, ScreenMatchMode::Expand, 0, 0.5f},
        {{1080, 1920}, ScreenMatchMode::Expand, 0, 1},
        {{1080, 2400}, ScreenMatchMode::Expand, 0, 1},
        {{1440, 1920}, ScreenMatchMode::Expand, 0, 1},
        {{1080, 2400}, ScreenMatchMode::Shrink, 0, 1.25f},
        {{1440, 1920}, ScreenMatchMode::MatchWidthOrHeight, 0, 4.0f / 3},
        {{1440, 1920}, ScreenMatchMode::MatchWidthOrHeight, 1, 1},
        {{1440, 1920}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.1547005f},
    };
    CanvasScaler scaler;
    for (const Case& c : cases) {
        scaler.screenMatchMode = c.mode;
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.factor, 1e-4f) << c.screen.x << "x" << c.screen.y;
    }
}

namespace {
class CanvasTest : public brindo::testing::UiTest {};
} // namespace

TEST_F(CanvasTest, ARootCanvasCoversTheScreenInReferenceUnits)
{
    SetScreen(540, 1200);
    Canvas& root = *canvas.GetComponent<Canvas>();
    root.UpdateLayout();
    EXPECT_FLOAT_EQ(root.scaleFactor(), 0.5f);
    EXPECT_FLOAT_EQ(root.rectTransform().rect().width, 1080);
    EXPECT_FLOAT_EQ(root.rectTransform().rect().height, 2400);
    EXPECT_EQ(root.rectTransform().GetWorldCorners()[2].Xy(), (Vector2{540, 1200}));

    Image& corner = UIFactory::CreateImage("Corner", canvas.transform());
    // The offset of 20 units is 10 pixels at factor 0.5, so the top right corner lies at 530,
    // 1190.
    corner.rectTransform().Place({1, 1}, {100, 100}, {-20, -20});
    EXPECT_EQ(corner.rectTransform().GetWorldCorners()[2].Xy(), (Vector2{530, 1190}));
    SetScreen(540, 960);
    Frames(1);
    EXPECT_EQ(corner.rectTransform().GetWorldCorners()[2].Xy(), (Vector2{530, 950}));
}

TEST_F(CanvasTest, AnElementMovedUnderAnotherParentIsLaidOutAgainByTheNextFrame)
{
    Image& small = Box("Small", {300, 300}, {200, 100});
    Image& wide = Box("Wide", {540, 1500}, {800, 400});
    Image& fill = UIFactory::CreateImage("Fill", small.transform());
    // Margins of 10 on each side leave 200 − 20 = 180 units of width.
    fill.rectTransform().Stretch({10, 10}, {10, 10});
    Frames(1);
    EXPECT_FLOAT_EQ(fill.rectTransform().rect().width, 180);

    // The plain transform's re-parenting, as the pools do: no setter of the rect runs.
    static_cast<Transform&>(fill.rectTransform()).SetParent(&wide.transform(), false);
    Frames(1);
    EXPECT_FLOAT_EQ(fill.rectTransform().rect().width, 780);
    EXPECT_FLOAT_EQ(fill.rectTransform().rect().height, 380);
    // The wide box is centred at 540, 1500, so its corner is at 940, 1700, less the margin of 10.
    EXPECT_EQ(fill.rectTransform().GetWorldCorners()[2].Xy(), (Vector2{930, 1690}));
}
