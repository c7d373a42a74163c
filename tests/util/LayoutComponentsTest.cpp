/*
 * Checks components that place or scale UI and scene objects: safe area, canvas scaler, drag
 * threshold, followers and loading bar. Some do their work as soon as they are added, so screen
 * values must be set before AddComponent and the results are read without a frame. The followers
 * and the loading bar work per frame: their fields are set first, then Frames runs them with a
 * known number of steps.
 */
#include "platform/ui/UiFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasScaler.h"
#include "util/CanvasSafeArea.h"
#include "util/DragSensitivity.h"
#include "util/FollowTarget.h"
#include "util/PlatformCanvasScaler.h"
#include "util/ProgressLoadingBar.h"
#include "util/TransformFollower.h"

using namespace brindo;

namespace {

class LayoutComponentsTest : public brindo::testing::UiTest {};

// Compares the coordinates one by one within 1e-4. A failure is reported with the line in this
// helper, not that of the caller.
void ExpectNear(Vector2 actual, Vector2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

} // namespace

TEST_F(LayoutComponentsTest, ASafeAreaBecomesTheAnchorsOfItsRectangle)
{
    // On the 1080 by 1920 screen the anchors are 54 / 1080 = 0.05 and (54 + 972) / 1080 = 0.95
    // across, and 96 / 1920 = 0.05 and (96 + 1728) / 1920 = 0.95 upwards.
    Screen::SetSafeArea({54, 96, 972, 1728});
    RectTransform& panel = UIFactory::CreateRect("SafeArea", canvas.transform());
    // Stretching first lets the anchors alone decide the rectangle, so the world rectangle below
    // equals the safe area.
    panel.Stretch();
    panel.gameObject().AddComponent<CanvasSafeArea>();
    ExpectNear(panel.anchorMin(), {0.05f, 0.05f});
    ExpectNear(panel.anchorMax(), {0.95f, 0.95f});
    const Rect shown = panel.WorldRect();
    EXPECT_NEAR(shown.x, 54, 1e-2f);
    EXPECT_NEAR(shown.YMax(), 96 + 1728, 1e-2f);
}

TEST_F(LayoutComponentsTest, ThePlatformScalerGivesTheCanvasTheAndroidPreset)
{
    GameObject& root = GameObject::Create<RectTransform>("Scaled");
    // The test adds no CanvasScaler itself; the component must supply one and fill it from the
    // preset passed here.
    root.AddComponent<PlatformCanvasScaler>(PlatformScaler{720, 1280, ScreenMatchMode::Shrink});
    const CanvasScaler* scaler = root.GetComponent<CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->referenceResolution, (Vector2{720, 1280}));
    EXPECT_EQ(scaler->screenMatchMode, ScreenMatchMode::Shrink);

    GameObject& game = GameObject::Create<RectTransform>("Game");
    // Without a preset the component falls back to 1080 by 1920 with Expand.
    game.AddComponent<PlatformCanvasScaler>();
    EXPECT_EQ(game.GetComponent<CanvasScaler>()->referenceResolution, (Vector2{1080, 1920}));
    EXPECT_EQ(game.GetComponent<CanvasScaler>()->screenMatchMode, ScreenMatchMode::Expand);
}

TEST_F(LayoutComponentsTest, TheDragThresholdIsHalfACentimetreOfTheScreen)
{
    // Half a centimetre is 0.5 / 2.54 inch, so 320 dpi gives 62.99 and 96 dpi gives 18.9 pixels;
    // both are cut to whole pixels, not rounded.
    EXPECT_EQ(DragSensitivity::DragThresholdFor(320), 62);
    EXPECT_EQ(DragSensitivity::DragThresholdFor(96), 18);
    Screen::SetDpi(320);
    GameObject::Create("Input").AddComponent<DragSensitivity>();
    // The dpi is static Screen state and is put back for later tests. The threshold was taken when
    // the component was added, so it stays at 62.
    Screen::SetDpi(Screen::DEFAULT_DPI);
    EXPECT_EQ(events.pixelDragThreshold, 62);
}

TEST_F(LayoutComponentsTest, AFollowerTakesTheFlaggedAxesOfItsTargetPlusTheOffset)
{
    GameObject& target = GameObject::Create("Target");
    target.transform().SetPosition({10, 20, 30});
    target.transform().SetRotation(45);
    struct Case {
        TransformFollower::Axis axis;
        bool lookAt;
        Vector3 position;
        float rotation;
    };
    // A flagged axis takes the target's coordinate plus the offset, as 10 + 1 = 11; an unflagged
    // one adds the offset to the follower's own 5, giving 7 and 8. Without LookAt the target's
    // rotation is copied. In the last row the follower at (6, 22) sees the target in direction (4,
    // -2), which is atan(2 / 4) = 26.565 degrees short of 270.
    const Case cases[] = {
        {{true, true, true}, false, {11, 22, 33}, 45},
        {{true, false, false}, false, {11, 7, 8}, 45},
        {{false, true, false}, true, {6, 22, 8}, 243.4349f},  // up turned towards the target, below right
    };
    for (const Case& c : cases) {
        GameObject& follower = GameObject::Create("Follower");
        follower.transform().SetPosition({5, 5, 5});
        auto& follow = follower.AddComponent<TransformFollower>();
        follow.Target = &target.transform();
        follow.OffsetPosition = {1, 2, 3};
        follow.PositionAxis = c.axis;
        follow.LookAt = c.lookAt;
        Frames(1);
        const Vector3 at = follower.transform().position();
        EXPECT_NEAR(at.x, c.position.x, 1e-4f);
        EXPECT_NEAR(at.y, c.position.y, 1e-4f);
        EXPECT_NEAR(at.z, c.position.z, 1e-4f);
        EXPECT_NEAR(follower.transform().rotation(), c.rotation, 1e-3f);
        // Each row gets a new follower starting at (5, 5, 5), because the expected values include
        // that position.
        GameObject::Destroy(follower);
    }
}

TEST_F(LayoutComponentsTest, AFollowingLabelSitsOverItsTargetAsTheCameraSeesIt)
{
    GameObject& eye = GameObject::Create("Camera");
    eye.transform().SetPosition({0, 0, -10});
    Camera& camera = eye.AddComponent<Camera>();
    GameObject& target = GameObject::Create("Die");
    target.transform().SetPosition({2.8125f, 0, 0});  // the right edge of the view
    Image& label = Box("Label", {0, 0}, {50, 50});
    auto& follow = label.gameObject().AddComponent<FollowTarget>();
    follow.targetObject = &target.transform();
    follow.targetCamera = &camera;
    // The right edge of the view is 540 canvas units from the centre; the offset is added after
    // the projection, giving (540, 40).
    follow.offset = {0, 40};
    Frames(1);
    ExpectNear(label.rectTransform().anchoredPosition(), {540, 40});
}

TEST_F(LayoutComponentsTest, TheLoadingBarFillsAndStartsAgain)
{
    Image& background = Box("Background", {500, 500});
    Image& bar = Box("Bar", {500, 500});
    auto& loading = bar.gameObject().AddComponent<ProgressLoadingBar>();
    // At 50 per second, five frames of 0.2 s reach 50 out of 100, which is half the bar.
    loading.Construct(&background, bar, nullptr, 50);
    Frames(5, 0.2);
    EXPECT_NEAR(bar.fillAmount, 0.5f, 1e-4f);
    Frames(5, 0.2);
    EXPECT_NEAR(bar.fillAmount, 1.0f, 1e-4f);
    // The frame after the full bar sets the amount back to exactly 0 without advancing, and the
    // next one adds 50 * 0.2 = 10, a tenth.
    Frames(1, 0.2);
    EXPECT_EQ(loading.currentAmount(), 0);
    EXPECT_EQ(bar.fillAmount, 0);
    Frames(1, 0.2);
    EXPECT_NEAR(bar.fillAmount, 0.1f, 1e-4f);
}
