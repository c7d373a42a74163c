// SpriteAspectRatioFitter: fitting inside and covering an orthographic view.
#include "TestEngine.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/SpriteAspectRatioFitter.h"

using namespace brindo;

namespace {

class SpriteAspectRatioFitterTest : public brindo::testing::EngineTest {};

} // namespace

TEST_F(SpriteAspectRatioFitterTest, ASpriteFitsInsideOrCoversTheCameraView)
{
    Screen::SetSize(1080, 1920);
    GameObject& cameraObject = GameObject::Create("Camera");
    cameraObject.SetTag(Camera::GAME_CAMERA_TAG);
    cameraObject.AddComponent<Camera>().orthographicSize = 9.6f;
    GameObject& picture = GameObject::Create("Picture");
    picture.AddComponent<SpriteRenderer>().size = Vector2{8, 8};
    auto& fitter = picture.AddComponent<SpriteAspectRatioFitter>();
    Frames(1);
    // A square of 8 on a 9:16 screen: half its height is 4, half its width in heights 4 ÷ 0.5625.
    EXPECT_NEAR(picture.transform().localScale().x, 9.6f / (4 / 0.5625f), 1e-4);
    fitter.aspectMode = AspectMode::EnvelopeCamera;
    fitter.UpdateScaler();
    EXPECT_NEAR(picture.transform().localScale().y, 9.6f / 4, 1e-4);
}
