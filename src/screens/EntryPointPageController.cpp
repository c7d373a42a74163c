// EntryPointPageController: language, backend service, then the title.
#include "screens/EntryPointPageController.h"

#include "apphelpers/DataHelper.h"
#include "navigation/NavigationHelper.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/locale/ProcessLocale.h"
#include "services/AnalyticsHelper.h"
#include "services/DworlaService.h"
#include "services/ServerConnector.h"
#include "services/ServerHelper.h"
#include "toolkit/Log.h"

#include <exception>

namespace brindo {

int EntryPointPageController::LanguageIndexOf(SystemLanguage language)
{
    switch (language) {
    case SystemLanguage::Korean: return 1;
    case SystemLanguage::ChineseSimplified: return 2;
    case SystemLanguage::Japanese: return 3;
    case SystemLanguage::Spanish: return 4;
    case SystemLanguage::Portuguese: return 5;
    case SystemLanguage::Vietnamese: return 6;
    case SystemLanguage::Indonesian: return 7;
    // English shares index 0 with every language that has no translation. The return after the
    // switch covers values outside the enumeration.
    case SystemLanguage::English:
    case SystemLanguage::Other: return 0;
    }
    return 0;
}

void EntryPointPageController::CheckLanguage()
{
    // An index of -1 means that none is stored yet. A first launch on a Korean system stores 1,
    // and later launches keep it even if the system language changes. Applying the index is done
    // on every launch.
    if (DataHelper::LanguageIndex() == -1) DataHelper::SetLanguageIndex(LanguageIndexOf(ProcessLocale::Language()));
    DataHelper::SetCurrentLanguage();
}

void EntryPointPageController::OnPush(Parameters& parameters)
{
    PageController::OnPush(parameters);
    // The only page of the navigator: a back key would pop the last view,
    // which fails with nobody to hear it; the page moves on by itself.
    SetActiveBackKey(false);
    // The address is set on push, ahead of the service start that follows the transition.
    ServerHelper::SetUrl(ServerConnector::Instance().serverUrl);
}

Task<> EntryPointPageController::OnTransitionCompleteAsync()
{
    CheckLanguage();
    // The delay is bound to the page's token, but the task after it is static and detached: it
    // uses no page member and so may outlive the page.
    co_await Delay(SERVICE_DELAY_SECONDS, DelayType::DeltaTime, Token());
    InitializeDworlaServiceAsync().Forget();
}

Task<> EntryPointPageController::InitializeDworlaServiceAsync()
{
    AnalyticsHelper::SetupService();
    // A failed start is caught and logged here, so the launch event and the change to the title
    // still follow. If the exception escaped, Init would not run and the player would stay on this
    // page.
    try {
        co_await DworlaService::Instance().InitializeAsync();
    } catch (const std::exception& error) {
        Log::Warning("EntryPointPageController", std::string("the backend service did not start: ") + error.what());
    }
    AnalyticsHelper::AppLaunch();
    Init();
}

void EntryPointPageController::Init() { NavigationHelper::ChangeScene(NavigationHelper::Scene::Title); }

} // namespace brindo
