// SkillzProgressionScene: camera and scene controller.
#include "tournament/SkillzProgressionScene.h"

#include "apphelpers/Palette.h"
#include "navigation/InitSceneController.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "tournament/SkillzProgressionSceneController.h"

namespace brindo {

void SkillzProgressionScene::Build()
{
    GameObject& cameraObject = GameObject::Create("GameCamera");
    cameraObject.SetTag(Camera::GAME_CAMERA_TAG);
    // Cream shows wherever nothing is drawn over the camera's view.
    cameraObject.AddComponent<Camera>().backgroundColor = Palette::CREAM;
    GameObject& root = GameObject::Create("SkillzProgressionSceneController");
    // Supplies the progression page as the scene's root page, and pushes it itself only when its
    // first initialisation came with null parameters.
    root.AddComponent<SkillzProgressionSceneController>();
    root.AddComponent<InitSceneController>();
}

} // namespace brindo
