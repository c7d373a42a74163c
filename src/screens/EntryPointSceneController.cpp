// EntryPointSceneController: bindings, stored data and app start-up.
#include "screens/EntryPointSceneController.h"

#include "apphelpers/AppHelper.h"
#include "game/PeriodScore.h"
#include "game/rules/GameDefine.h"
#include "navigation/NavigationHelper.h"
#include "screens/ProjectInstaller.h"
#include "storage/BundleSystem.h"

namespace brindo {

// Clearing first lets this static method run again without piling new registrations on old ones.
// Both types are registered before Load, which needs to know them by then.
void EntryPointSceneController::LoadStoredData()
{
    BundleSystem& bundles = BundleSystem::Instance();
    bundles.Clear();
    bundles.Register<PeriodScore>(GameDefines::PeriodScoreBundleName);
    bundles.Register<MergePeriodScore>(GameDefines::MergePeriodScoreBundleName);
    bundles.Load();
}

void EntryPointSceneController::InstallBindings()
{
    SceneController::InstallBindings();
    // The scene also works without a project installer; when there is one, it is pointed at this
    // scene's container.
    if (ProjectInstaller::HasInstance()) ProjectInstaller::Instance().ChangeTargetSceneContainer(&Container());
}

// Loading is done before the method returns, so the task handed back is already complete.
Task<> EntryPointSceneController::InitializeAsync(Parameters*)
{
    LoadStoredData();
    return CompletedTask();
}

void EntryPointSceneController::FinishTransition()
{
    SceneController::FinishTransition();
    // Runs after the base class has finished the transition, by which time InitializeAsync has
    // loaded the records.
    AppHelper::Initialize();
}

std::optional<Configuration> EntryPointSceneController::GetRootViewConfiguration()
{
    return NavigationHelper::RootPageConfiguration(NavigationHelper::Page::EntryPointPage);
}

} // namespace brindo
