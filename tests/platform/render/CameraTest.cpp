/*
 * Converts points between world, screen and viewport space through one camera and compares them
 * with hand-worked numbers. The fixture places a tagged camera at (1, 2, -10) on a 540 × 960
 * screen, and both tests read that shared camera.
 */
#include "TestEngine.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

using namespace brindo;

namespace {

class CameraTest : public brindo::testing::EngineTest {
protected:
    CameraTest()
    {
        // The horizontal numbers in the tests rest on this size: the aspect is 540 / 960 = 0.5625.
        Screen::SetSize(540, 960);
        GameObject& object = GameObject::Create("Main Camera");
        object.SetTag(Camera::GAME_CAMERA_TAG);
        object.transform().SetPosition({1, 2, -10});
        camera = &object.AddComponent<Camera>();
    }

    Camera* camera = nullptr;
};

void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

} // namespace

TEST_F(CameraTest, WorldPointsMapToScreenPixelsFromTheBottomLeftAndBack)
{
    // Half height 5 units over 480 pixels; half width 5 × 540/960 = 2.8125 units over 270 pixels.
    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    // In the last case x is 0.5 units right of the camera, so 270 + 0.5 × 96 = 318; y is 1 unit
    // below, so 480 - 96 = 384; depth is 5 - (-10) = 15.
    const Case cases[] = {
        {{1, 2, 0}, {270, 480, 10}},
        {{1 - 2.8125f, 2 - 5, 0}, {0, 0, 10}},
        {{1 + 2.8125f, 2 + 5, 0}, {540, 960, 10}},
        {{1.5f, 1, 5}, {318, 384, 15}},
    };
    for (const Case& c : cases) {
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
    }
}

TEST_F(CameraTest, ViewportPointsRunFromZeroToOneOverTheScreen)
{
    ExpectNear(camera->WorldToViewportPoint({1, 2, 0}), {0.5f, 0.5f, 10});
    ExpectNear(camera->ViewportToWorldPoint({1, 1, 10}), {1 + 2.8125f, 7, 0});
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5625f);
    EXPECT_EQ(Camera::FindWithTag(Camera::GAME_CAMERA_TAG), camera);
    EXPECT_EQ(Camera::FindWithTag(Camera::UI_CAMERA_TAG), nullptr);
}
