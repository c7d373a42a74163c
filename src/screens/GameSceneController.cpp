/*
 * Ties the game scene to the navigator. InstallBindings publishes the container, this controller
 * and the view camera; InitializeAsync then records how the scene was opened, and FinishTransition
 * acts on that record. The order matters: if FinishTransition ran first, it would see
 * _openedDirectly still false, mark itself finished and never push the page.
 */
#include "screens/GameSceneController.h"

#include "apphelpers/AudioHelper.h"
#include "navigation/NavigationHelper.h"
#include "navigation/SingleNavigation.h"
#include "platform/di/DiContainer.h"
#include "platform/render/Camera.h"
#include "screens/ProjectInstaller.h"

namespace brindo {

void GameSceneController::InstallBindings()
{
    SceneController::InstallBindings();
    DiContainer& container = Container();
    if (ProjectInstaller::HasInstance()) ProjectInstaller::Instance().ChangeTargetSceneContainer(&container);
    container.Bind<GameSceneController>().FromInstance(*this);
    // Without a navigator there is no view camera, and UI_CAMERA_ID is left unbound.
    Camera* contentCamera = SingleNavigation::HasInstance() ? NavigationHelper::GetContentCamera() : nullptr;
    if (contentCamera != nullptr) container.Bind<Camera>().WithId(UI_CAMERA_ID).FromInstance(*contentCamera);
}

Task<> GameSceneController::InitializeAsync(Parameters* parameters)
{
    // The navigator initialises a scene it changed to; the starter of a
    // directly opened scene comes a frame later and must not do it again.
    if (!_initialized) {
        _initialized = true;
        // Null parameters mean that no scene change led here. Only the first call decides this, so
        // a later call with null cannot turn a navigated scene into a directly opened one.
        _openedDirectly = parameters == nullptr;
        AudioHelper::Play(Bgm::bgm_ingame);
    }
    return CompletedTask();
}

void GameSceneController::FinishTransition()
{
    if (_finished) return;
    _finished = true;
    // The push is started and not awaited, so this method returns before the page has to be ready.
    if (_openedDirectly) SingleNavigation::Instance().PushAsync(*GetRootViewConfiguration()).Forget();
}

std::optional<Configuration> GameSceneController::GetRootViewConfiguration()
{
    return NavigationHelper::RootPageConfiguration(NavigationHelper::Page::GamePage, TransitionType::None);
}

} // namespace brindo
