// SkillzProgressionSceneController: the root page of the progression scene.
#include "tournament/SkillzProgressionSceneController.h"

#include "navigation/NavigationHelper.h"
#include "navigation/SingleNavigation.h"

#include <utility>

namespace brindo {

Task<> SkillzProgressionSceneController::InitializeAsync(Parameters* parameters)
{
    // The first initialisation decides: a scene change's (with its
    // parameters) comes before the starter's of a scene opened directly.
    if (!_initialized) _openedDirectly = parameters == nullptr;
    _initialized = true;
    return CompletedTask();
}

void SkillzProgressionSceneController::FinishTransition()
{
    if (!std::exchange(_openedDirectly, false)) return;
    SingleNavigation::Instance().PushAsync(*GetRootViewConfiguration()).Forget();
}

std::optional<Configuration> SkillzProgressionSceneController::GetRootViewConfiguration()
{
    return Configuration::Builder()
        .SetName(NavigationHelper::ToName(NavigationHelper::Page::SkillzProgressionPage), TemplateNaming::SameAsName)
        .SetLayer(ContentLayer::Page)
        .Build();
}

} // namespace brindo
