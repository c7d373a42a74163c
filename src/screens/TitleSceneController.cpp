// TitleSceneController: root page and music.
#include "screens/TitleSceneController.h"

#include "apphelpers/AudioHelper.h"
#include "navigation/NavigationHelper.h"

namespace brindo {

void TitleSceneController::Start()
{
    SceneController::Start();
    AudioHelper::Play(Bgm::bgm_title);
}

// A hook for the base class: it only describes the root page, here the title page, and pushes
// nothing itself.
std::optional<Configuration> TitleSceneController::GetRootViewConfiguration()
{
    return NavigationHelper::RootPageConfiguration(NavigationHelper::Page::TitlePage);
}

} // namespace brindo
